// The services that are the same with a window and without one.
#pragma once

#include "platform/PlatformOptions.h"

namespace brackwell {

// Call once the clock, the device and the window are installed.
void installSharedServices(const PlatformOptions& options);

} // namespace brackwell
