/*
 * Settles once which variant suits the device, destroys the other and toggles the one that stays.
 * showCurrent() goes through hideBoth() first, so the choice is made even when awake() has not
 * run.
 */
#include "presentation/layout/DeviceUISwitcher.h"

#include "common/device/MobileDevice.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(DeviceUISwitcher) {
    FIELDS(tabletScript, smallDeviceScript);
    HANDLERS(showCurrent, hideBoth);
}

void DeviceUISwitcher::awake() {
    // showCurrent() may come before awake(), and hiding here would then undo it.
    if (!didShowCurrent) {
        hideBoth();
    }
}

SwitchableUI* DeviceUISwitcher::current() const {
    return isSmallDevice.value_or(MobileDevice::isSmall()) ? smallDeviceScript : tabletScript;
}

void DeviceUISwitcher::hideBoth() {
    // Fixed before anything is destroyed, so that current() keeps naming the survivor.
    isSmallDevice = isSmallDevice.value_or(MobileDevice::isSmall());
    for (SwitchableUI* variant : {tabletScript.get(), smallDeviceScript.get()}) {
        if (variant && variant == current()) {
            variant->setActive(false);
        } else if (variant) {
            variant->node().destroy();
        }
    }
}

SwitchableUI* DeviceUISwitcher::showCurrent() {
    didShowCurrent = true;
    hideBoth();
    if (current()) {
        current()->setActive(true);
    }
    return current();
}

} // namespace brackwell
