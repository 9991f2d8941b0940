/*
 * Writes the whole interpolated value, z included, over the node's local position at each refresh.
 */
#include "presentation/layout/DeviceAspectPositioner3D.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(DeviceAspectPositioner3D) {
    BASE(DeviceAspectBaseVector3);
}

void DeviceAspectPositioner3D::refresh() {
    node().setLocalPosition(getValueForAspect());
}

} // namespace brackwell
