// Places its children in equal cells, row by row.
#pragma once

#include "engine/ui/Layout.h"

namespace brackwell {

class Grid : public Layout {
public:
    Grid() : Layout(Alignment::TOP) {}

    // A width of 0 divides the grid's width among its columns, and a height of 0 makes the cells square. With no
    // size at all, the first child's is used.
    Vec2 cellSize() const { return cell; }
    void setCellSize(Vec2 value);
    Vec2 spacing() const { return gap; }

private:
    DESCRIBED;

    struct Shape {
        int columns = 1;
        Vec2 cell{0};
        Vec2 size{0};
    };

    float contentWidth() const override;
    float contentHeight(float width) const override;
    std::vector<Placement> place(Vec2 room) const override;
    Shape shapeFor(const std::vector<Node*>& children, float width) const;

    Vec2 cell{0};
    Vec2 gap{0};
    // 0 is as many as fit.
    int columns = 0;
    bool fromBottom = false;
};

} // namespace brackwell
