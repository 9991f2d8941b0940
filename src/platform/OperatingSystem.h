// What the device runs. Needs no service installed.
#pragma once

#include <string>

namespace brackwell::Platform {

// A name and a version, such as "Linux 6.1.0".
std::string operatingSystem();

} // namespace brackwell::Platform
