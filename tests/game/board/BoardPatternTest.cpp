#include "game/board/BoardPattern.h"

#include <gmock/gmock.h>

namespace brackwell {

void PrintTo(const Cell& cell, std::ostream* out) {
    *out << cell.x << ',' << cell.y;
}

namespace {

// Rows from the top, with a letter for each kind of book. A dot is a book like no other near it.
BoardPattern boardOf(const std::vector<std::string>& rows) {
    BoardPattern board{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
    for (int y = 0; y < board.height; ++y) {
        for (int x = 0; x < board.width; ++x) {
            const char mark = rows[board.height - 1 - y][x];
            const int unique = 100 + static_cast<int>(board.types.size());
            board.types.push_back(mark == 'R'   ? BlockType::RED
                                  : mark == 'G' ? BlockType::GREEN
                                  : mark == 'F' ? BlockType::FREE
                                                : static_cast<BlockType>(unique));
        }
    }
    return board;
}

TEST(BoardPatternTest, ListsABookForEachRunAndSquareThatItIsIn) {
    const std::pair<std::vector<std::string>, size_t> cases[] = {
        {{"RR.RR", "G.G.G"}, 0},
        {{".RRRR"}, 4},
        {{"R..", "R..", "RRR"}, 6},
        {{"FF.", "FF."}, 4},
        {{"RRR", "RRR"}, 18},
        {{"RRGG", "RRGG"}, 8},
        // A run does not go on from the end of one row into the next.
        {{"R..", ".RR"}, 0},
    };
    for (const auto& [rows, count] : cases) {
        EXPECT_EQ(findMatches(boardOf(rows)).size(), count) << testing::PrintToString(rows);
    }
}

TEST(BoardPatternTest, ListsRowsThenColumnsThenSquares) {
    const std::vector<Cell> expected{{2, 2}, {3, 2}, {4, 2}, {4, 0}, {4, 1}, {4, 2}, {0, 0}, {0, 1}, {1, 0}, {1, 1}};
    EXPECT_EQ(findMatches(boardOf({"..RRR", "GG..R", "GG..R"})), expected);
}

TEST(BoardPatternTest, FindsTheFirstSwapThatMakesARun) {
    const std::pair<std::vector<std::string>, std::optional<BoardMove>> cases[] = {
        {{"..R..", "...RR"}, BoardMove{{2, 0}, {2, 1}}},
        {{"RR.R"}, BoardMove{{2, 0}, {3, 0}}},
        {{".R.", "R.R"}, BoardMove{{1, 0}, {1, 1}}},
        {{"R.", ".R", "R."}, BoardMove{{0, 1}, {1, 1}}},
        // A pair in a column comes before two books with a gap in a row.
        {{"...G.", ".R..G", "R.R.G"}, BoardMove{{4, 2}, {3, 2}}},
        // Neither book of a pair can also be its third.
        {{"RR.", "R..", "..."}, std::nullopt},
    };
    for (const auto& [rows, move] : cases) {
        EXPECT_EQ(findMove(boardOf(rows)), move) << testing::PrintToString(rows);
    }
}

} // namespace
} // namespace brackwell
