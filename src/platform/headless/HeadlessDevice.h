// The device of a run without a window. Its network can be switched, and it notes links instead of opening them.
#pragma once

#include "platform/Device.h"
#include "platform/PlatformOptions.h"
#include "platform/TemporaryFolder.h"

#include <optional>
#include <vector>

namespace brackwell {

class HeadlessDevice : public Device {
public:
    explicit HeadlessDevice(const PlatformOptions& options);

    bool isNetworkReachable() const override { return hasNetwork; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    std::string dataFolder() const override { return folder; }
    std::string cacheFolder() const override { return folder + "/cache"; }

    bool hasNetwork;
    std::vector<std::string> openedUrls;

private:
    std::optional<TemporaryFolder> temporary;
    std::string folder;
};

} // namespace brackwell
