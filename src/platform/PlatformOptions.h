// What a program may choose when it installs a set of services.
#pragma once

#include <string>

namespace brackwell {

struct PlatformOptions {
    std::string dataFolder; // empty for the default
    int width = 0;          // 0 for the default
    int height = 0;
    float dpi = 0;          // 0 makes the screen as wide as a phone's
    int notchHeight = 0;    // pixels at the top that lie outside the safe area
    bool isOffline = false; // a device without a network
    std::string extraCertificateFile;
    std::string environment;
    std::string server;
};

} // namespace brackwell
