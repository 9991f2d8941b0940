// Sizes the cells of the grid on its node so that a fixed number of columns and rows fills it exactly.
#pragma once

#include "engine/ui/Grid.h"

namespace brackwell {

class GridLayoutDivider : public Component, public LayoutListener {
public:
    // 0 leaves the cells' size along that axis to the grid.
    int columns = 0;
    int rows = 0;

    Vec2 cellSize();
    // The size last given to the grid.
    Vec2 currentCellSize() const { return lastCellSize; }
    void refresh();

private:
    void awake() override { refresh(); }
    void update() override { refresh(); }
    void onLayout() override { refresh(); }

    Ref<Grid> grid;
    Vec2 lastCellSize{0};
};

} // namespace brackwell
