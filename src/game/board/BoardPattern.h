// The colours of a full board as plain data, and the two searches on it: which books match now, and which swap would
// make a match. Payouts, hints and replays depend on the order of both results.
#pragma once

#include "game/board/BlockType.h"

#include <optional>
#include <vector>

namespace brackwell {

// Column 0 is the left one and row 0 the bottom one.
struct Cell {
    int x = 0;
    int y = 0;

    Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
    Cell operator-(Cell other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Cell&) const = default;
};

// The four sides come first, and then the corners.
inline constexpr Cell NEIGHBOUR_STEPS[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
inline constexpr int SIDE_COUNT = 4;

struct BoardPattern {
    int width = 0;
    int height = 0;
    // Row 0 first, from left to right.
    std::vector<BlockType> types;

    // NONE outside the board.
    BlockType at(Cell cell) const {
        const bool isInside = cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height;
        return isInside ? types[cell.x + cell.y * width] : BlockType::NONE;
    }
};

// Swapping the two brings the book of `source` into line at `gap`.
struct BoardMove {
    Cell gap;
    Cell source;

    bool operator==(const BoardMove&) const = default;
};

// Runs of three or more in rows, then in columns, then two-by-two squares. A cell is listed for each that it is in,
// and a square repeats those that lead up to it from the left, so a greater match gives a longer list.
std::vector<Cell> findMatches(const BoardPattern& board);

// The first swap that makes a run of three. One that would only make a square does not count.
std::optional<BoardMove> findMove(const BoardPattern& board);

} // namespace brackwell
