/*
 * Settles the data folder at construction: the one from the options, or a temporary one that the
 * device owns.
 */
#include "platform/headless/HeadlessDevice.h"

namespace brackwell {

HeadlessDevice::HeadlessDevice(const PlatformOptions& options)
    : hasNetwork(!options.isOffline), folder(options.dataFolder) {
    if (folder.empty()) {
        folder = temporary.emplace().path();
    }
}

} // namespace brackwell
