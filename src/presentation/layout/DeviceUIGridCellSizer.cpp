/*
 * Supplies DeviceUISizer with the cell size of the node's grid as the size to read and write.
 * Without a grid it reads zero and writes nothing.
 */
#include "presentation/layout/DeviceUIGridCellSizer.h"

#include "engine/templates/Describe.h"
#include "engine/ui/Grid.h"

namespace brackwell {

DESCRIBE(DeviceUIGridCellSizer) {
    BASE(DeviceUISizer);
}

Vec2 DeviceUIGridCellSizer::currentSize() const {
    const auto* grid = getComponent<Grid>();
    return grid ? grid->cellSize() : Vec2(0);
}

void DeviceUIGridCellSizer::applySize(Vec2 size) {
    if (auto* grid = getComponent<Grid>()) {
        grid->setCellSize(size);
    }
}

} // namespace brackwell
