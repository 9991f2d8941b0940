/*
 * Writes the pointer's cell into values shared by all slots, and looks up the book there as the
 * pointer enters.
 */
#include "game/board/GridSlot.h"

#include "engine/templates/Describe.h"
#include "game/board/Block.h"
#include "game/board/BlockGrid.h"

namespace brackwell {

DESCRIBE(GridSlot) {
    BASE(HitArea);
}

void GridSlot::init(int cellX, int cellY, BlockGrid& owner) {
    x = cellX;
    y = cellY;
    grid = &owner;
}

void GridSlot::onPointerEnter(const PointerEvent&) {
    pointingAtX = x;
    pointingAtY = y;
    Block::pointingAt = grid ? grid->getBlock(x, y) : nullptr;
}

void GridSlot::onPointerExit(const PointerEvent&) {
    // The next slot may be entered before this one is left, and its values must then stand.
    if (pointingAtX == x && pointingAtY == y) {
        pointingAtX = pointingAtY = -1;
        Block::pointingAt = nullptr;
    }
}

} // namespace brackwell
