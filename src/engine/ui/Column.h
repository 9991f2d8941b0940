// Stacks its children from the top down. A child with no height takes what it measures, or else shares the spare
// room; one with no width is as wide as the column.
#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/LineLayout.h"

namespace brackwell {

class Column : public Layout {
public:
    Column() : Layout(Alignment::TOP) {}

private:
    DESCRIBED;

    float contentWidth() const override;
    float contentHeight(float width) const override;
    std::vector<Placement> place(Vec2 room) const override;
    static std::vector<LineItem> measure(const std::vector<Node*>& children, float width);

    float spacing = 0;
};

} // namespace brackwell
