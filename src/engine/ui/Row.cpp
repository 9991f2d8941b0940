/*
 * Measures its children into line items, lets arrangeLine() settle their widths, and works out
 * heights from those widths. Measuring and placing repeat the same steps, so the height that was
 * asked for fits the widths that are given.
 */
#include "engine/ui/Row.h"

#include "engine/templates/Describe.h"
#include "engine/ui/Measure.h"

#include <algorithm>

namespace brackwell {

DESCRIBE(Row) {
    BASE(Layout);
    FIELDS(spacing);
}

std::vector<LineItem> Row::measure(const std::vector<Node*>& children) {
    std::vector<LineItem> items;
    items.reserve(children.size());
    for (const Node* child : children) {
        // A child with a set width keeps it when the row is too narrow; the others may shrink.
        items.push_back(LineItem::asking(Measure::width(*child), child->grow(), !Measure::ownLength(*child, 0)));
    }
    return items;
}

float Row::contentWidth() const {
    return lineLength(measure(flowingChildren(true, false)), spacing);
}

float Row::contentHeight(float width) const {
    const auto children = flowingChildren(true, false);
    auto items = measure(children);
    // Text wraps at the width it finally gets, so the line is arranged before heights are
    // measured. The starts are not used here, so any alignment would do.
    arrangeLine(items, width, spacing, 0);
    float tallest = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        tallest = std::max(tallest, Measure::height(*children[i], items[i].length).value_or(0));
    }
    return tallest;
}

std::vector<Layout::Placement> Row::place(Vec2 room) const {
    const Vec2 aligned = alignment(0.5f);
    const auto children = flowingChildren(true, false);
    auto items = measure(children);
    arrangeLine(items, room.x, spacing, aligned.x);

    std::vector<Placement> placements;
    for (size_t i = 0; i < items.size(); ++i) {
        Node& child = *children[i];
        const float anchor = (child.anchorMin().y + child.anchorMax().y) / 2;
        // A child anchored to the middle follows the row's alignment. Any other follows its own
        // anchors, which count from the bottom: an anchor of 1 becomes 0 from the top.
        const float fromTop = child.anchorMin().y == 0.5f ? aligned.y : 1 - anchor;
        // A column beside a picture is centred on it as a whole, so it keeps its own height.
        const bool keepsHeight = !Measure::isStretched(child, 1) &&
                                 (fromTop != 0.5f || child.sizeDelta().y > 0 || child.getComponent<Layout>());
        // A child that fills the row treats its size delta as an inset: -20 in a row of 100 gives
        // 80.
        float height = room.y + child.sizeDelta().y;
        if (keepsHeight) {
            const float wanted = Measure::height(child, items[i].length).value_or(room.y);
            // A height set on the child may exceed the row, but a measured one is cut to it.
            height = Measure::ownLength(child, 1).value_or(std::min(wanted, room.y));
        }
        placements.push_back({&child, {items[i].start, (room.y - height) * fromTop}, {items[i].length, height}});
    }
    return placements;
}

} // namespace brackwell
