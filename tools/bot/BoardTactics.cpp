/*
 * Rates the moves open on a board by the books that each would clear at once. Swaps are tried on a
 * copy of the board's pattern, and the matches found there are traced back to the grid's books;
 * benefits take their books straight from the grid. Both kinds of move are then priced by the same
 * worth, and nothing here changes the grid.
 */
#include "bot/BoardTactics.h"

#include "game/Game.h"
#include "game/board/Block.h"
#include "game/board/BlockGrid.h"
#include "online/scores/GameType.h"

#include <fmt/core.h>

#include <set>

namespace brackwell::BoardTactics {
namespace {

int worthOf(const Block& block) {
    // Against the clock letters are wanted at once. With words to count, each one put off leaves more swaps for the
    // meters.
    const bool isInNoHurry = Game::instance->gameType == GameType::WORD_COUNT;
    // A green book with a letter comes to 2 + 3 = 5 against the clock, but to -1 + 3 = 2 when
    // words are counted.
    const int letterWorth = !block.letter ? 0 : isInNoHurry ? -1 : 2;
    switch (block.type) {
    case BlockType::FREE:
    case BlockType::YELLOW: return letterWorth + 4;
    case BlockType::GREEN: return letterWorth + 3;
    default: return letterWorth + 1;
    }
}

// A book that is listed more than once counts once.
int worthOf(const BlockList& blocks) {
    int worth = 0;
    for (const Block* block : std::set<const Block*>(blocks.begin(), blocks.end())) {
        worth += worthOf(*block);
    }
    return worth;
}

// The board comes by value, so the swap stays in this copy while the grid keeps the old places. A
// match at either swapped cell must therefore look up the other one: after swapping (2,3) with
// (3,3), the book matched at (3,3) is still found at (2,3).
BlockList clearedBySwap(const BlockGrid& grid, BoardPattern board, Cell from, Cell to) {
    std::swap(board.types[from.x + from.y * board.width], board.types[to.x + to.y * board.width]);
    BlockList cleared;
    for (const Cell cell : findMatches(board)) {
        const Cell origin = cell == from ? to : cell == to ? from : cell;
        cleared.emplace_back(grid.getBlock(origin.x, origin.y));
    }
    return cleared;
}

BlockList clearedByBenefit(const BlockGrid& grid, SpecialMode benefit, Block& target) {
    if (benefit == SpecialMode::ROW) {
        return grid.getBlocksInRow(target.gridY, -1);
    }
    if (benefit == SpecialMode::COLUMN) {
        return grid.getBlocksInColumn(target.gridX, -1);
    }
    BlockList cleared = grid.getAllAdjacentBlocks(target, true);
    cleared.emplace_back(&target);
    return cleared;
}

} // namespace

std::string targetOf(Cell cell) {
    return fmt::format("cell:{0},{1}", cell.x, cell.y);
}

// Looking only one column and one row onward meets each neighbouring pair once. It relies on at()
// giving NONE past the last column or row. The whole pattern is searched for matches, so one
// already standing would count for every swap: call this on a settled board.
std::vector<Swap> findSwaps(const BlockGrid& grid) {
    const BoardPattern board = grid.pattern();
    std::vector<Swap> swaps;
    for (const Block* block : grid.getAllBlocks()) {
        const Cell from{block->gridX, block->gridY};
        for (const Cell to : {from + Cell{1, 0}, from + Cell{0, 1}}) {
            if (board.at(to) == BlockType::NONE || board.at(to) == board.at(from)) {
                continue;
            }
            if (const BlockList cleared = clearedBySwap(grid, board, from, to); !cleared.empty()) {
                swaps.push_back({from, to, worthOf(cleared)});
            }
        }
    }
    return swaps;
}

std::vector<Aim> findAims(const BlockGrid& grid, SpecialMode benefit) {
    std::vector<Aim> aims;
    for (Block* block : grid.getAllBlocks()) {
        aims.push_back({{block->gridX, block->gridY}, worthOf(clearedByBenefit(grid, benefit, *block))});
    }
    return aims;
}

} // namespace brackwell::BoardTactics
