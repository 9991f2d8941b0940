// The touch area of one cell. It keeps track of the cell and the book under the pointer, for swaps and benefits.
#pragma once

#include "engine/input/HitArea.h"

namespace brackwell {

class BlockGrid;

class GridSlot final : public HitArea, public PointerEnterHandler, public PointerExitHandler {
public:
    // -1 while the pointer is not over the board.
    static inline int pointingAtX = -1;
    static inline int pointingAtY = -1;

    void init(int cellX, int cellY, BlockGrid& owner);

private:
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;

    int x = 0;
    int y = 0;
    Ref<BlockGrid> grid;
};

} // namespace brackwell
