// The moves that a board offers, each with a guess at its worth: letters count most, then the books that feed the
// multipliers or earn words. What will fall afterwards is not foreseen.
#pragma once

#include "game/SpecialMode.h"
#include "game/board/BoardPattern.h"

namespace brackwell {

class BlockGrid;

namespace BoardTactics {

struct Swap {
    Cell from;
    Cell to;
    int worth = 0;
};

struct Aim {
    Cell cell;
    int worth = 0;
};

// The driver's name for a cell.
std::string targetOf(Cell cell);

// Every swap that makes a match.
std::vector<Swap> findSwaps(const BlockGrid& grid);
// Every cell, as the target of a row, a column or a bomb.
std::vector<Aim> findAims(const BlockGrid& grid, SpecialMode benefit);

} // namespace BoardTactics
} // namespace brackwell
