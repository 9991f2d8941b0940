/*
 * Blends linearly from baseValue towards the value for the screen's side of the base.
 */
#include "presentation/layout/DeviceAspectBaseFloat.h"

#include "common/device/MobileDevice.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(DeviceAspectBaseFloat) {
    BASE(DeviceAspectBase);
    FIELDS(baseValue, minValue, maxValue);
}

float DeviceAspectBaseFloat::getValueForAspect() const {
    const float aspect = MobileDevice::aspectRatio();
    // At the base itself the limit is baseValue, so the factor of 1 adds nothing there.
    const float limitValue = aspect > baseAspect ? maxValue : aspect < baseAspect ? minValue : baseValue;
    return baseValue + getScaleFactor() * (limitValue - baseValue);
}

} // namespace brackwell
