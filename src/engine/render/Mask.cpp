/*
 * Narrows the mask inherited from above to its overlap with the node's own world rectangle, so
 * nested masks intersect.
 */
#include "engine/render/Mask.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(Mask) {}

void Mask::affect(DrawState& state) const {
    const Rect own = node().worldRect();
    const Rect outer = state.mask.value_or(own);
    const Vec2 min = glm::max(own.min(), outer.min());
    // Masks that don't overlap give an empty rectangle, not one of negative size.
    state.mask = Rect::fromCorners(min, glm::max(min, glm::min(own.max(), outer.max())));
}

} // namespace brackwell
