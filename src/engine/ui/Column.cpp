/*
 * Places its flowing children one below the other. Each child is measured at the width it will be
 * given, because its height may depend on that; arrangeLine then settles lengths and starts, and
 * place turns them into positions. The content height comes from the same measuring, so both agree
 * on widths.
 */
#include "engine/ui/Column.h"

#include "engine/templates/Describe.h"
#include "engine/ui/Measure.h"

#include <algorithm>

namespace brackwell {
namespace {

// A child's own width wins. One that hangs from a side takes its measured width, at most the room.
// Others follow the room: with 300 units and a sizeDelta of -40, the width is 260.
float widthOf(const Node& child, float room) {
    if (const auto own = Measure::ownLength(child, 0)) {
        return *own;
    }
    const bool hangsFromSide = !Measure::isStretched(child, 0) && child.anchorMin().x != 0.5f;
    return hangsFromSide ? std::min(Measure::width(child).value_or(room), room) : room + child.sizeDelta().x;
}

} // namespace

DESCRIBE(Column) {
    BASE(Layout);
    FIELDS(spacing);
}

std::vector<LineItem> Column::measure(const std::vector<Node*>& children, float width) {
    std::vector<LineItem> items;
    items.reserve(children.size());
    for (const Node* child : children) {
        items.push_back(LineItem::asking(Measure::height(*child, widthOf(*child, width)), child->grow(),
                                         !Measure::ownLength(*child, 1)));
    }
    return items;
}

float Column::contentWidth() const {
    float widest = 0;
    for (const Node* child : flowingChildren(false, true)) {
        widest = std::max(widest, Measure::width(*child).value_or(0));
    }
    return widest;
}

float Column::contentHeight(float width) const {
    return lineLength(measure(flowingChildren(false, true), width), spacing);
}

std::vector<Layout::Placement> Column::place(Vec2 room) const {
    const Vec2 aligned = alignment(0);
    const auto children = flowingChildren(false, true);
    auto items = measure(children, room.x);
    arrangeLine(items, room.y, spacing, aligned.y);

    std::vector<Placement> placements;
    for (size_t i = 0; i < items.size(); ++i) {
        Node& child = *children[i];
        const float anchor = (child.anchorMin().x + child.anchorMax().x) / 2;
        // Centred children follow the column's alignment, others their own anchor: 100 wide in 300
        // at anchor 1 starts at 200.
        const float fromLeft = child.anchorMin().x == 0.5f ? aligned.x : anchor;
        const float width = widthOf(child, room.x);
        placements.push_back({&child, {(room.x - width) * fromLeft, items[i].start}, {width, items[i].length}});
    }
    return placements;
}

} // namespace brackwell
