// The services that are the same with a window and without one.
#pragma once

#include "platform/PlatformOptions.h"

namespace brackwell {

class CurlHttp;

// Call once the clock, the device and the window are installed. Gives the HTTP client that it installed.
CurlHttp& installSharedServices(const PlatformOptions& options);

} // namespace brackwell
