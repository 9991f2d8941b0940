/*
 * Supplies what drawn components share: their bounds, the test whether drawing is worthwhile, and
 * the fitting of content into a frame.
 */
#include "engine/render/Graphic.h"

#include "engine/render/Painter.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(Graphic) {
    FIELDS(color, raycast, hideBackFace);
}

Rect Graphic::bounds() const {
    if (node().hasRect()) {
        return node().rect();
    }
    const Vec2 half = preferredSize() / 2.0F;
    return Rect::fromCorners(-half, half);
}

bool Graphic::isUnsized(int axis) const {
    // With the anchors apart, a size of 0 may come from stretching to a parent of no size, so it
    // doesn't count as unset.
    return node().size()[axis] == 0 && node().anchorMin()[axis] == node().anchorMax()[axis];
}

bool Graphic::isShowing(const Painter& painter, const Rect& rect) const {
    return color.a > 0 && rect.width > 0 && rect.height > 0 && painter.isVisible(rect) &&
           !(hideBackFace && painter.isFacingAway());
}

Rect fitInside(const Rect& frame, Vec2 content) {
    // Content without a size has no shape to keep, and would divide by zero below.
    if (content.x <= 0 || content.y <= 0) {
        return frame;
    }
    // The smaller ratio wins: content of 100 by 50 in a frame of 200 by 200 is scaled by 2, to 200
    // by 100.
    const Vec2 half = content * std::min(frame.width / content.x, frame.height / content.y) / 2.0F;
    return Rect::fromCorners(frame.center() - half, frame.center() + half);
}

} // namespace brackwell
