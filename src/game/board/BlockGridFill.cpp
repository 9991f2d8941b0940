// How the board gets its books. Both players of a match must see the same ones, so every draw here keeps its order.
#include "common/json/JSON.h"
#include "common/random/Random.h"
#include "common/random/Randomizer.h"
#include "engine/core/Log.h"
#include "engine/render/Mask.h"
#include "game/Game.h"
#include "game/board/Block.h"
#include "game/board/BlockGrid.h"
#include "game/letters/Letter.h"
#include "online/scores/GameType.h"

#include <algorithm>

namespace brackwell {
namespace {

// The last attempt is taken even with a match on it.
constexpr int MAX_FILL_TRIES = 100;
constexpr float IN_PLACE_TOLERANCE = 0.001f;

// A cell without a type reads as 0, which is ANY. No book has that type, so canRestore turns such
// a board down.
BlockType typeOf(const JSON& savedCell) {
    return static_cast<BlockType>(savedCell.getValue("type", 0));
}

} // namespace

// The loop runs to its end inside the call, with nothing awaited, so all draws come before the
// books start to fall. With tries at 0, boards 0 to 99 can be rejected and board 100 is kept.
Task<> BlockGrid::fillGrid(Randomizer& rng, Randomizer& letterRng, bool allowInitialMatches, int tries) {
    for (;; ++tries) {
        const Dictionary letterState = letterRng.getStateData();
        refillGaps(rng, letterRng);
        if (allowInitialMatches || tries >= MAX_FILL_TRIES || getMatchingBlocks().empty()) {
            return fallIntoPlace();
        }
        discardAllBlocks();
        // Only the letter stream goes back. If rng were rewound too, a board that began empty
        // would get the same books and the same match again.
        letterRng.restoreStateData(letterState);
    }
}

void BlockGrid::refillGaps(Randomizer& rng, Randomizer& letterRng) {
    std::vector<int> columns;
    for (int x = 0; x < width(); ++x) {
        if (columnGaps[x] > 0) {
            columns.push_back(x);
            compactColumn(x);
        }
    }
    // Each letter lowers the chance for the books made after it, so without the shuffle the left
    // columns would tend to get more. The shuffle draws from rng and is part of the fixed order.
    Common::shuffle(columns, rng);
    for (const int x : columns) {
        for (int gapIndex = 0; gapIndex < columnGaps[x]; ++gapIndex) {
            spawnRandomBlock(x, gapIndex, rng, letterRng);
        }
        // Not earlier: spawnBlock works out the row from this count while the column is being
        // filled.
        columnGaps[x] = 0;
    }
}

// The cells that this vacates are not cleared: the new books take exactly those.
void BlockGrid::compactColumn(int x) {
    int gaps = 0;
    // Going upwards, a book only ever moves onto a cell that has been read already. In a column of
    // 5 with cells 1 and 3 empty, the book at 2 goes to 1 and the one at 4 goes to 2, which leaves
    // 3 and 4 for new books.
    for (int y = 0; y < height(); ++y) {
        if (Block* block = getBlock(x, y)) {
            setBlockGridPos(*block, x, y - gaps);
        } else {
            ++gaps;
        }
    }
}

void BlockGrid::discardAllBlocks() {
    for (Block* block : getAllBlocks()) {
        if (!block) {
            continue;
        }
        if (block->letter) {
            // Takes back what setLetter told the game, which destroyBlock does not do itself.
            Game::instance->removeLetterFromGame(block->letter);
        }
        destroyBlock(*block, false);
    }
}

void BlockGrid::spawnRandomBlock(int x, int gapIndex, Randomizer& rng, Randomizer& letterRng) {
    const bool isRace = Game::instance->gameType == GameType::PROGRESSIVE_RACE;
    const Block* drawn = nullptr;
    // Rejected draws still use up rng. The loop ends only if a template other than FREE can be
    // drawn.
    do {
        drawn = blockTemplates.at(Common::getWeightedRandomIndex(blockSpawnWeights, &rng));
    } while (isRace && drawn->type == BlockType::FREE);
    spawnBlock(*drawn, x, gapIndex, rng, letterRng);
}

void BlockGrid::spawnBlock(const Block& blockTemplate, int x, int gapIndex, Randomizer& rng, Randomizer& letterRng) {
    Block& block = Block::createBlock(blockTemplate);
    block.randomize(rng, letterRng);
    // New books take the top cells: with a height of 8 and 3 gaps, gapIndex 0 to 2 become rows 5
    // to 7.
    setBlockGridPos(block, x, gapIndex + height() - columnGaps[x]);
    block.setLocalPosition();
}

Task<> BlockGrid::fillGridWithGivenBlocks(const std::vector<BlockType>& types, Randomizer& rng, Randomizer& letterRng) {
    discardAllBlocks();
    for (int x = 0; x < width(); ++x) {
        for (int y = 0; y < height(); ++y) {
            // This list runs up the columns, while blocks runs along the rows: at a height of 8,
            // entry 19 is column 2, row 3. After the discard each column waits for its full
            // height, so y as the gapIndex is also the row.
            spawnBlock(*blockTemplatesIndexed.at(types.at(x * height() + y)), x, y, rng, letterRng);
        }
        columnGaps[x] = 0;
    }
    return fallIntoPlace();
}

bool BlockGrid::canRestore(const std::vector<JSON>& blockJsonArray) const {
    return blockJsonArray.size() == blocks.size() && std::ranges::all_of(blockJsonArray, [this](const JSON& cell) {
               return blockTemplatesIndexed.contains(typeOf(cell));
           });
}

Task<> BlockGrid::restoreBlocks(const std::vector<JSON>& blockJsonArray) {
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            const JSON& cell = blockJsonArray.at(x + y * width());
            Block& block = Block::createBlock(*blockTemplatesIndexed.at(typeOf(cell)));
            setBlockGridPos(block, x, y);
            block.setLocalPosition();
            // The letter comes from the saved cell, so restoring draws nothing from the seeded
            // streams.
            block.setLetter(Letter::find(cell.getValue("letter", "")));
            columnGaps[x] = 0;
        }
    }
    return fallIntoPlace();
}

// Needs a book in every cell, and isReady already false, as destroyBlock leaves it. Otherwise the
// wait at the end would be over at once.
Task<> BlockGrid::fallIntoPlace() {
    fallMask->setEnabled(true);
    for (const Ref<Block>& block : blocks) {
        if (std::abs(block->node().localPosition().y - block->localPosY()) < IN_PLACE_TOLERANCE) {
            continue;
        }
        // A book reports back a frame later at the earliest, so the count cannot drop to 0 while
        // this loop is still adding to it.
        ++fallingCount;
        if (!block->isActive()) {
            Log::warning("'{0}' isn't active when it should be. Setting it active now.", block->node().name);
            block->setActive(true);
        }
        block->fallIntoPlace({this, &BlockGrid::finishFalling});
    }
    return waitForReady(false);
}

void BlockGrid::finishFalling() {
    if (--fallingCount == 0) {
        fallMask->setEnabled(false);
        markReady();
    }
}

} // namespace brackwell
