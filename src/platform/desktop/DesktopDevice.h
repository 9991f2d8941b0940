// A desktop computer as a device. It has a network unless started offline, as a server on the same machine is always
// within reach.
#pragma once

#include "platform/Device.h"
#include "platform/PlatformOptions.h"

#include <optional>

namespace brackwell {

class DesktopDevice : public Device {
public:
    explicit DesktopDevice(const PlatformOptions& options);

    // "quillory" in the user's data folder.
    static std::string defaultDataFolder();
    // A desktop has no store or video app, so their links lead to the same page on the web. None for any other kind.
    static std::optional<std::string> webAddressOf(const std::string& link);

    bool isNetworkReachable() const override { return hasNetwork; }
    void openUrl(const std::string& url) override;
    std::string dataFolder() const override { return folder; }
    std::string cacheFolder() const override { return folder + "/cache"; }

private:
    bool hasNetwork;
    std::string folder;
};

} // namespace brackwell
