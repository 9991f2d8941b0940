/*
 * Turns the screen's aspect into a blend weight between the base and one limit.
 */
#include "presentation/layout/DeviceAspectBase.h"

#include "common/device/MobileDevice.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(DeviceAspectBase) {
    FIELDS(baseAspect, minAspect, maxAspect);
}

float DeviceAspectBase::getScaleFactor() const {
    const float aspect = MobileDevice::aspectRatio();
    if (aspect == baseAspect) {
        return 1;
    }
    const float limit = aspect > baseAspect ? maxAspect : minAspect;
    // With the defaults, 0.65625 gives 0.09375 / 0.1875 = 0.5. Below the base both differences are
    // negative, so the weight stays positive.
    return limit == baseAspect ? 0 : std::clamp((aspect - baseAspect) / (limit - baseAspect), 0.0f, 1.0f);
}

} // namespace brackwell
