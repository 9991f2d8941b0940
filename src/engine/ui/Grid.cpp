/*
 * Lays children out as a table filled row by row. Measuring and placing both go through
 * shapeFor(), which fills in missing cell sizes, picks the column count and works out the outer
 * size, so they agree whenever they are given the same width.
 */
#include "engine/ui/Grid.h"

#include "engine/templates/Describe.h"

#include <algorithm>

namespace brackwell {
namespace {

// Cells that were sized to fill the width exactly must not lose a column to rounding.
constexpr float FIT_TOLERANCE = 0.01f;

} // namespace

DESCRIBE(Grid) {
    BASE(Layout);
    FIELD_AS("cellSize", cell);
    FIELD_AS("spacing", gap);
    FIELDS(columns, fromBottom);
}

void Grid::setCellSize(Vec2 value) {
    if (std::exchange(cell, value) != value) {
        node().requestLayout();
    }
}

Grid::Shape Grid::shapeFor(const std::vector<Node*>& children, float width) const {
    if (children.empty()) {
        return {};
    }
    Shape shape{.columns = columns, .cell = cell};
    // This fallback runs first, so a first child with a zero width or height still gets that axis
    // filled in below.
    if (cell == Vec2(0)) {
        shape.cell = children.front()->sizeDelta();
    }
    if (shape.cell.x <= 0 && columns > 0) {
        // Three columns in a width of 320 with gaps of 10 get (320 + 10) / 3 - 10 = 100 each.
        shape.cell.x = std::max((width + gap.x) / static_cast<float>(columns) - gap.x, 0.0f);
    }
    if (shape.cell.y <= 0) {
        shape.cell.y = shape.cell.x;
    }
    const int count = static_cast<int>(children.size());
    if (columns <= 0) {
        // n cells have n - 1 gaps between them, so one gap is added to the width before dividing.
        // The lower bound of 1 keeps the divisor above zero.
        const float fitting = (width + gap.x + FIT_TOLERANCE) / std::max(shape.cell.x + gap.x, 1.0f);
        shape.columns = std::max(static_cast<int>(fitting), 1);
    }
    const int rows = (count + shape.columns - 1) / shape.columns;
    // The last gap is taken off again. A single row that is not full counts just the cells it has,
    // so it is aligned by its real width.
    shape.size = Vec2(std::min(shape.columns, count), rows) * (shape.cell + gap) - gap;
    return shape;
}

float Grid::contentWidth() const {
    return shapeFor(flowingChildren(true, true), 0).size.x;
}

float Grid::contentHeight(float width) const {
    return shapeFor(flowingChildren(true, true), width).size.y;
}

std::vector<Layout::Placement> Grid::place(Vec2 room) const {
    const auto children = flowingChildren(true, true);
    const Shape shape = shapeFor(children, room.x);
    const Vec2 origin = (room - shape.size) * alignment(0);

    std::vector<Placement> placements;
    for (int index = 0; Node * child : children) {
        Vec2 corner = Vec2(IVec2(index % shape.columns, index / shape.columns)) * (shape.cell + gap);
        if (fromBottom) {
            corner.y = shape.size.y - shape.cell.y - corner.y;
        }
        placements.push_back({child, origin + corner, shape.cell});
        ++index;
    }
    return placements;
}

} // namespace brackwell
