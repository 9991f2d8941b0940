/*
 * Works out the cell size on waking, on each update and on each layout, and hands it to the grid
 * only when it has changed.
 */
#include "common/ui/GridLayoutDivider.h"

#include "engine/templates/Describe.h"
#include <algorithm>

namespace brackwell {

DESCRIBE(GridLayoutDivider) {
    FIELDS(columns, rows);
}

Vec2 GridLayoutDivider::cellSize() {
    if (!grid) {
        grid = getComponent<Grid>();
    }
    columns = std::max(columns, 0);
    rows = std::max(rows, 0);
    if (!grid) {
        return lastCellSize;
    }
    const Insets& margins = grid->padding();
    const Vec2 counts(columns, rows);
    // There is one gap fewer than cells: 340 wide with margins of 10 and 10, spacing 10 and 3
    // columns leaves 300, so 100 each.
    const Vec2 availableSize = node().size() - Vec2(margins.left + margins.right, margins.top + margins.bottom) -
                               grid->spacing() * (counts - 1.0f);
    return {columns > 0 ? availableSize.x / counts.x : grid->cellSize().x,
            rows > 0 ? availableSize.y / counts.y : grid->cellSize().y};
}

void GridLayoutDivider::refresh() {
    // Without a grid, cellSize() returns the last size, so nothing differs and the null grid isn't
    // touched.
    if (const Vec2 size = cellSize(); std::exchange(lastCellSize, size) != size) {
        grid->setCellSize(size);
    }
}

} // namespace brackwell
