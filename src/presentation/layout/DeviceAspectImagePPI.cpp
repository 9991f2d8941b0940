/*
 * Gives the image the reciprocal of the blended value, so 2 becomes a spriteScale of 0.5; 0 has no
 * usable reciprocal.
 */
#include "presentation/layout/DeviceAspectImagePPI.h"

#include "engine/render/Image.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(DeviceAspectImagePPI) {
    BASE(DeviceAspectBaseFloat);
    FIELDS(image);
}

void DeviceAspectImagePPI::refresh() {
    image->spriteScale = 1 / getValueForAspect();
}

} // namespace brackwell
