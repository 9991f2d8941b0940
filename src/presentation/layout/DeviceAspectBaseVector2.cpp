/*
 * Interpolates between the template's Aspect records for the present screen, and widens the 2D
 * result to a Vec3 with z at 0.
 */
#include "presentation/layout/DeviceAspectBaseVector2.h"

#include "common/device/MobileDevice.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(AspectValue<Vec2>) {
    FIELDS(name, aspectRatio, value);
}

DESCRIBE(DeviceAspectBaseVector2) {
    RECORDS("Aspect", aspectValues);
}

Vec3 DeviceAspectBaseVector2::getValueForAspect() const {
    return {valueAtAspect(aspectValues, MobileDevice::aspectRatio()), 0};
}

} // namespace brackwell
