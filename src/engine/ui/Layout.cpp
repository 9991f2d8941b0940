/*
 * Adds the padding around what a subclass measures, and takes it off again before asking the
 * subclass to place its children. The resulting rectangles go to LayoutPass as slots, which the
 * children's own layouts then accept instead of fitting themselves to their content.
 */
#include "engine/ui/Layout.h"

#include "engine/templates/Describe.h"
#include "engine/ui/LayoutPass.h"

namespace brackwell {

DESCRIBE(Layout) {
    FIELD_AS("padding", margins);
    FIELDS(align);
}

float Layout::preferredWidth() const {
    return contentWidth() + margins.left + margins.right;
}

float Layout::preferredHeight(float width) const {
    return contentHeight(width - margins.left - margins.right) + margins.top + margins.bottom;
}

void Layout::arrange() {
    const Vec2 inner = node().size() - Vec2(margins.left + margins.right, margins.top + margins.bottom);
    // Padding wider than the node would make the room negative, so it stops at zero.
    for (const auto& [child, corner, size] : place(glm::max(inner, Vec2(0)))) {
        // Placements count downwards but a slot's y is its bottom edge, counted upwards: a top
        // margin of 10, a corner at 20 and a height of 30 give -60.
        LayoutPass::assignSlot(*child, {margins.left + corner.x, -margins.top - corner.y - size.y, size.x, size.y});
    }
}

std::vector<Node*> Layout::flowingChildren(bool isHorizontal, bool isVertical) const {
    std::vector<Node*> flowing;
    for (const auto& child : node().children()) {
        const auto isCentred = [&](int axis) {
            return child->anchorMin()[axis] == 0.5f && child->anchorMax()[axis] == 0.5f;
        };
        if (child->isActive() && (!isHorizontal || isCentred(0)) && (!isVertical || isCentred(1))) {
            flowing.push_back(child.get());
        }
    }
    return flowing;
}

Vec2 Layout::alignment(float defaultFromTop) const {
    using enum Alignment;
    const auto isOneOf = [this](auto... values) { return ((align == values) || ...); };
    const float fromLeft = isOneOf(LEFT, TOP_LEFT, BOTTOM_LEFT)      ? 0
                           : isOneOf(RIGHT, TOP_RIGHT, BOTTOM_RIGHT) ? 1
                                                                     : 0.5f;
    // LEFT and RIGHT say nothing about the vertical, so the caller's default decides it.
    if (isOneOf(LEFT, RIGHT)) {
        return {fromLeft, defaultFromTop};
    }
    return {fromLeft, isOneOf(TOP, TOP_LEFT, TOP_RIGHT) ? 0 : align == CENTER ? 0.5f : 1};
}

} // namespace brackwell
