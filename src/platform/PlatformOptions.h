// What a program may choose when it installs a set of services.
#pragma once

#include <string>

namespace brackwell {

struct PlatformOptions {
    static constexpr int DEFAULT_WIDTH = 540;
    static constexpr int DEFAULT_HEIGHT = 960;

    std::string dataFolder; // empty for the default
    int width = 0;          // 0 for the default
    int height = 0;
    float dpi = 0;          // 0 makes the screen a phone or a tablet, by its shape
    int notchHeight = 0;    // pixels at the top that lie outside the safe area
    bool isOffline = false; // a device without a network
    std::string extraCertificateFile;
    std::string environment;
    std::string server;

    float dpiAt(int screenWidth, int screenHeight) const;
};

} // namespace brackwell
