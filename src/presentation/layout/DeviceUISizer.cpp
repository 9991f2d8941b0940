/*
 * Chooses a size by the class of device and applies it through the subclass's currentSize() and
 * applySize().
 */
#include "presentation/layout/DeviceUISizer.h"

#include "common/device/MobileDevice.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(DeviceUISizer) {
    FIELDS(tabletSize, smallDeviceSize, direction);
}

void DeviceUISizer::awake() {
    // Must come before refresh(), since applySize() changes what currentSize() would report as the
    // design.
    for (Vec2* size : {&tabletSize, &smallDeviceSize}) {
        if (*size == Vec2(0)) {
            *size = currentSize();
        }
    }
    refresh();
    setEnabled(false);
}

void DeviceUISizer::refresh() {
    const Vec2 wanted = MobileDevice::isSmall() ? smallDeviceSize : tabletSize;
    // The axis outside direction keeps its present size.
    applySize({direction == Direction::VERTICAL ? currentSize().x : wanted.x,
               direction == Direction::HORIZONTAL ? currentSize().y : wanted.y});
}

} // namespace brackwell
