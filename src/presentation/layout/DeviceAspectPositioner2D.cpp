/*
 * Writes the x and y of the interpolated value to the node's anchored position at each refresh,
 * dropping the z.
 */
#include "presentation/layout/DeviceAspectPositioner2D.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(DeviceAspectPositioner2D) {
    BASE(DeviceAspectBaseVector2);
}

void DeviceAspectPositioner2D::refresh() {
    node().setAnchoredPosition(Vec2(getValueForAspect()));
}

} // namespace brackwell
