/*
 * Builds the text from what uname reports about the kernel.
 */
#include "platform/OperatingSystem.h"

#include <sys/utsname.h>

namespace brackwell::Platform {

std::string operatingSystem() {
    utsname system{};
    uname(&system);
    const std::string release = system.release;
    // Release "6.1.0-13-amd64" becomes "6.1.0".
    return std::string(system.sysname) + " " + release.substr(0, release.find_first_not_of("0123456789."));
}

} // namespace brackwell::Platform
