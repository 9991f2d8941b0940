/*
 * Applies the interpolated size to the axes that direction selects.
 */
#include "presentation/layout/DeviceAspectSizer.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(DeviceAspectSizer) {
    BASE(DeviceAspectBaseVector2);
    FIELDS(direction);
}

void DeviceAspectSizer::refresh() {
    const Vec3 value = getValueForAspect();
    // An axis that is not selected gets its present size written back, so NONE changes neither
    // width nor height.
    const Vec2 size = node().sizeDelta();
    const auto applies = [this](Direction axis) { return direction == axis || direction == Direction::BOTH; };
    node().setSizeDelta(
        {applies(Direction::HORIZONTAL) ? value.x : size.x, applies(Direction::VERTICAL) ? value.y : size.y});
}

} // namespace brackwell
