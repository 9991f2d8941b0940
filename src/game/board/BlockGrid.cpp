// The board's cells: set-up, queries, swaps and removals.
#include "game/board/BlockGrid.h"

#include "common/ui/GridLayoutDivider.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Mask.h"
#include "engine/templates/Describe.h"
#include "game/board/Block.h"
#include "game/board/BoardPattern.h"
#include "game/board/GridSlot.h"

#include <algorithm>
#include <span>

namespace brackwell {

DESCRIBE(BlockGrid) {
    FIELDS(layoutDivider, blockParent, blockTemplates, gridSlots, fallMask);
}

void BlockGrid::init() {
    for (const Ref<Block>& blockTemplate : blockTemplates) {
        // Weights go in the order of blockTemplates, so an index drawn from them in
        // spawnRandomBlock also picks the right template.
        blockSpawnWeights.push_back(blockTemplate->spawnWeight);
        // The first template of a type stays in the map. A second one can still come from a random
        // draw, but not from fillGridWithGivenBlocks or restoreBlocks.
        if (!blockTemplatesIndexed.emplace(blockTemplate->type, blockTemplate).second) {
            Log::error("The board has two templates for {0} books.", enumName(blockTemplate->type));
        }
    }
    blockSpacing = layoutDivider->cellSize().x;
    Block::initStatic(*blockParent, blockSpacing);

    // On an empty board each column waits for its full height in books, so the first fillGrid
    // fills every cell.
    columnGaps.assign(width(), height());
    blocks.assign(width() * height(), nullptr);
    for (int x = 0; x < width(); ++x) {
        for (int y = 0; y < height(); ++y) {
            gridSlots.at(x + y * width())->init(x, y, *this);
        }
    }
}

int BlockGrid::width() const {
    return layoutDivider->columns;
}

int BlockGrid::height() const {
    return layoutDivider->rows;
}

bool BlockGrid::isReallyReady() const {
    // If the board became ready in frame 100, this turns true in frame 103, while waitForReady
    // with the timer can let go from frame 102.
    return isReady && Time::frameCount() - readyFrame > 2;
}

Task<> BlockGrid::waitForReady(bool useTimer) {
    co_await waitUntil([this, useTimer] { return isReady && (!useTimer || Time::frameCount() - readyFrame > 1); });
}

void BlockGrid::markReady() {
    isReady = true;
    readyFrame = Time::frameCount();
}

bool BlockGrid::contains(int x, int y) const {
    return x >= 0 && x < width() && y >= 0 && y < height();
}

Block* BlockGrid::getBlock(int x, int y) const {
    if (!contains(x, y)) {
        return nullptr;
    }
    const size_t index = x + y * width();
    // The bounds above come from the layout and not from this list, which is empty until init has
    // run.
    if (index >= blocks.size()) {
        Log::warning("getBlock: {0}, {1}, index: {2}, blocks.Count: {3}", x, y, index, blocks.size());
        return nullptr;
    }
    return blocks[index];
}

bool BlockGrid::hasBlock(const Block* block) const {
    return block && std::ranges::find(blocks, block, &Ref<Block>::get) != blocks.end();
}

BlockList BlockGrid::getAllAdjacentBlocks(const Block& block, bool includeCorners) const {
    BlockList adjacent;
    for (const Cell step : std::span(NEIGHBOUR_STEPS, includeCorners ? std::size(NEIGHBOUR_STEPS) : SIDE_COUNT)) {
        if (Block* neighbour = getBlock(block.gridX + step.x, block.gridY + step.y)) {
            adjacent.emplace_back(neighbour);
        }
    }
    return adjacent;
}

BlockList BlockGrid::getAllBlocksThatMatch(const Block& sourceBlock) const {
    BlockList matching = blocks;
    std::erase_if(matching, [&](Block* block) { return block == &sourceBlock || !sourceBlock.matchesBlock(block); });
    return matching;
}

BlockList BlockGrid::getBlocksInRow(int y, int sortCenterX) const {
    return getBlocksInLine(0, y, 1, 0, sortCenterX);
}

BlockList BlockGrid::getBlocksInColumn(int x, int sortCenterY) const {
    return getBlocksInLine(x, 0, 0, 1, sortCenterY);
}

BlockList BlockGrid::getBlocksInLine(int x, int y, int stepX, int stepY, int sortCenter) const {
    std::vector<int> places;
    for (int place = 0; contains(x + place * stepX, y + place * stepY); ++place) {
        places.push_back(place);
    }
    if (sortCenter >= 0) {
        // The place itself breaks ties, which fixes the order: a line of 5 with centre 2 gives 2,
        // 1, 3, 0, 4.
        std::ranges::sort(places, {}, [=](int place) { return std::pair(std::abs(place - sortCenter), place); });
    }
    BlockList line;
    for (const int place : places) {
        // An empty cell adds a null here, unlike in getAllAdjacentBlocks, so callers have to check
        // the entries.
        line.emplace_back(getBlock(x + place * stepX, y + place * stepY));
    }
    return line;
}

BoardPattern BlockGrid::pattern() const {
    BoardPattern board{width(), height(), {}};
    for (const Block* block : blocks) {
        board.types.push_back(block ? block->type : BlockType::NONE);
    }
    return board;
}

// A book where a row run and a column run cross is listed twice, so a caller that destroys what it
// gets here must drop the repeats first.
BlockList BlockGrid::getMatchingBlocks() const {
    BlockList matching;
    for (const Cell cell : findMatches(pattern())) {
        matching.emplace_back(getBlock(cell.x, cell.y));
    }
    return matching;
}

bool BlockGrid::checkForMoves() {
    suggestedMove.clear();
    if (const std::optional<BoardMove> move = findMove(pattern())) {
        // The book in the gap comes first, then the one to swap it with. Nothing has moved yet.
        suggestedMove = {getBlock(move->gap.x, move->gap.y), getBlock(move->source.x, move->source.y)};
    }
    return !suggestedMove.empty();
}

// Writes only the new cell. The old one goes on pointing at the book until the caller puts
// something else there, as a swap does with its second call and a refill with its new books. A
// cell outside the board changes nothing.
void BlockGrid::setBlockGridPos(Block& block, int x, int y) {
    if (contains(x, y)) {
        blocks[x + y * width()] = &block;
        block.gridX = x;
        block.gridY = y;
    }
}

void BlockGrid::swapBlocksWithoutMovement(Block& block1, Block& block2) {
    // The first call overwrites block1's own cell, so it is kept here for the second.
    const Cell first{block1.gridX, block1.gridY};
    setBlockGridPos(block1, block2.gridX, block2.gridY);
    setBlockGridPos(block2, first.x, first.y);
}

Task<> BlockGrid::swapBlocks(Block& block1, Block& block2, Callback<> finishedCallback) {
    isReady = false;
    swapBlocksWithoutMovement(block1, block2);
    // The cells are already exchanged, so each book slides to its new one. Both slides last
    // equally long, so waiting for the second covers the first.
    block1.slideToPosition(true);
    co_await block2.slideToPosition(false);
    // Ready is set before the callback, so that if the callback destroys books, the false that
    // destroyBlock writes is not overwritten.
    markReady();
    finishedCallback();
}

void BlockGrid::destroyBlock(Block& block, bool doFX) {
    // Copied first because the event needs the cell after the book is gone. Listeners find the
    // cell already empty and the gap counted.
    const BlockEventArgs cell{block.gridX, block.gridY};
    isReady = false;
    blocks[cell.x + cell.y * width()] = nullptr;
    ++columnGaps[cell.x];
    block.destroyMe(doFX);
    blockDestroyed(cell);
}

void BlockGrid::forEachBlock(void (Block::*operation)()) {
    for (Block* block : blocks) {
        if (block) {
            (block->*operation)();
        }
    }
}

void BlockGrid::resetFreeAnimations() {
    forEachBlock(&Block::resetAnimation);
}

void BlockGrid::pauseAllAnimations() {
    forEachBlock(&Block::pauseAnimation);
}

void BlockGrid::resumeAllAnimations() {
    forEachBlock(&Block::resumeAnimation);
}

void BlockGrid::refreshColorBlind() {
    forEachBlock(&Block::refreshColorBlind);
}

} // namespace brackwell
