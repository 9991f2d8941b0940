// What the device itself knows and does: its network, its folders and its browser.
#pragma once

#include <string>

namespace brackwell {

class Device {
public:
    virtual ~Device() = default;

    // Whether there is any network at all; it says nothing about the server.
    virtual bool isNetworkReachable() const = 0;

    virtual void openUrl(const std::string& url) = 0;

    // Both exist, and have no closing slash. The system may empty the cache folder at any time.
    virtual std::string dataFolder() const = 0;
    virtual std::string cacheFolder() const = 0;
};

} // namespace brackwell
