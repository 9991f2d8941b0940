/*
 * Compares the screen's aspect with a threshold and activates one node while deactivating the
 * other.
 */
#include "presentation/layout/DeviceAspectObjectSwitcher.h"

#include "common/device/MobileDevice.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(DeviceAspectObjectSwitcher) {
    FIELDS(narrowObject, wideObject, aspectRatioThreshold);
}

void DeviceAspectObjectSwitcher::refresh() {
    // With the default threshold of 0 no screen counts as narrow.
    const bool isNarrow = MobileDevice::aspectRatio() < aspectRatioThreshold;
    if (narrowObject) {
        narrowObject->setActive(isNarrow);
    }
    if (wideObject) {
        wideObject->setActive(!isNarrow);
    }
}

} // namespace brackwell
