/*
 * Interpolates between the template's Aspect records for the present screen.
 */
#include "presentation/layout/DeviceAspectBaseVector3.h"

#include "common/device/MobileDevice.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(AspectValue<Vec3>) {
    FIELDS(name, aspectRatio, value);
}

DESCRIBE(DeviceAspectBaseVector3) {
    RECORDS("Aspect", aspectValues);
}

Vec3 DeviceAspectBaseVector3::getValueForAspect() const {
    // The records are passed by value, so the sorting in valueAtAspect leaves the stored ones
    // alone.
    return valueAtAspect(aspectValues, MobileDevice::aspectRatio());
}

} // namespace brackwell
