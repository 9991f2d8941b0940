// The services of the game as it is played on a desktop. They are installed for as long as this object lives.
#pragma once

#include "platform/PlatformOptions.h"

#include <future>

namespace brackwell {

class DesktopPlatform {
public:
    // Opens the window. Throws when there is no display or the data folder can't be made.
    explicit DesktopPlatform(const PlatformOptions& options);
    ~DesktopPlatform();
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

private:
    // The HTTP library, loaded while the window opens.
    std::future<void> httpLoading;
};

} // namespace brackwell
