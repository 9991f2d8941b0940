// Places its children side by side. A child with no width takes what it measures, or else shares the spare room;
// one with no height is as tall as the row.
#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/LineLayout.h"

namespace brackwell {

class Row : public Layout {
public:
    Row() : Layout(Alignment::CENTER) {}

private:
    DESCRIBED;

    float contentWidth() const override;
    float contentHeight(float width) const override;
    std::vector<Placement> place(Vec2 room) const override;
    static std::vector<LineItem> measure(const std::vector<Node*>& children);

    float spacing = 0;
};

} // namespace brackwell
