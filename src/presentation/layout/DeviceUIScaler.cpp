/*
 * Picks one of two scales by the class of device and applies it to the node.
 */
#include "presentation/layout/DeviceUIScaler.h"

#include "common/device/MobileDevice.h"
#include "common/scene/TransformExt.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(DeviceUIScaler) {
    FIELDS(tabletScale, smallDeviceScale);
}

void DeviceUIScaler::awake() {
    refresh();
    // Only awake() applies it unasked; a later change needs a call to refresh().
    setEnabled(false);
}

void DeviceUIScaler::refresh() {
    TransformExt::set2DScale(node(), MobileDevice::isSmall() ? smallDeviceScale : tabletScale);
}

} // namespace brackwell
