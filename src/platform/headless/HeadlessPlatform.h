// The services of a run without a window: a virtual clock, an offscreen surface, silent voices, and real HTTP and
// preferences. They are installed for as long as this object lives.
#pragma once

#include "platform/Platform.h"
#include "platform/PlatformOptions.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/OffscreenWindow.h"
#include "platform/headless/VirtualClock.h"

namespace brackwell {

class HeadlessPlatform {
public:
    // Without a data folder in the options it uses a temporary one, and removes it afterwards.
    explicit HeadlessPlatform(const PlatformOptions& options = {});
    ~HeadlessPlatform();
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    VirtualClock& clock;
    HeadlessDevice& device;
    OffscreenWindow& window;
};

} // namespace brackwell
