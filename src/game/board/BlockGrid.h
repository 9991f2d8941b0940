// The board: a rectangle of cells, each holding a book or waiting for one. Only its fill draws colours and letters,
// always in the same order, so that one seed gives every device the same game.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/board/BlockType.h"

#include <map>

namespace brackwell {

class Block;
class GridLayoutDivider;
class GridSlot;
class JSON;
class Mask;
class Randomizer;
struct BoardPattern;

using BlockList = std::vector<Ref<Block>>;

// The cell of a book that was destroyed.
struct BlockEventArgs {
    int x = 0;
    int y = 0;
};

class BlockGrid final : public Component {
public:
    static constexpr float BLAST_SHAKE_TIME = 0.25f;
    static constexpr float MAX_BLAST_SHAKE_RADIUS = 4;
    static constexpr float MAX_BLAST_SHAKE_DISTANCE = 2;

    // The width of a cell, in the units of `blockParent`.
    static inline float blockSpacing = 0;

    void init();
    int width() const;
    int height() const;

    // --- Filling. Each of these completes when the books have landed.

    // Every draw from the streams is made before the first wait. Books that stay move down into the gaps.
    Task<> fillGrid(Randomizer& rng, Randomizer& letterRng, bool allowInitialMatches, int tries);
    // In place of all that the board holds: column by column, each from the bottom.
    Task<> fillGridWithGivenBlocks(const std::vector<BlockType>& types, Randomizer& rng, Randomizer& letterRng);
    // For an empty board. The cells must pass canRestore.
    Task<> restoreBlocks(const std::vector<JSON>& blockJsonArray);
    bool canRestore(const std::vector<JSON>& blockJsonArray) const;

    // Ready, and for long enough that whatever follows a landing has begun.
    bool isReallyReady() const;
    Task<> waitForReady(bool useTimer);

    // --- Cells

    // Null for an empty cell and outside the board.
    Block* getBlock(int x, int y) const;
    // In cell order: row 0 first, from left to right. An empty cell is null.
    BlockList getAllBlocks() const { return blocks; }
    bool hasBlock(const Block* block) const;
    // Left, right, below, above, and then the corners.
    BlockList getAllAdjacentBlocks(const Block& block, bool includeCorners) const;
    BlockList getAllBlocksThatMatch(const Block& sourceBlock) const;
    // With a centre of 0 or more, the nearest to it come first.
    BlockList getBlocksInRow(int y, int sortCenterX) const;
    BlockList getBlocksInColumn(int x, int sortCenterY) const;

    // --- Matches, on a full board

    BoardPattern pattern() const;
    // A book is listed once for each run or square that it is in.
    BlockList getMatchingBlocks() const;
    // Whether a swap can make a run. Leaves the first such swap in `suggestedMove`.
    bool checkForMoves();

    // --- Changes

    void swapBlocksWithoutMovement(Block& block1, Block& block2);
    Task<> swapBlocks(Block& block1, Block& block2, Callback<> finishedCallback);
    void destroyBlock(Block& block, bool doFX);
    // Pushes the books around a cell away and lets them spring back.
    Task<> blastShake(int x, int y, BlockList ignoreBlocks);

    void resetFreeAnimations();
    void pauseAllAnimations();
    void resumeAllAnimations();
    void refreshColorBlind();

    Event<BlockEventArgs> blockDestroyed;
    // Its origin is the centre of cell (0, 0).
    Ref<Node> blockParent;
    std::vector<Ref<GridSlot>> gridSlots;
    // No book is falling or missing, and no swap is being undone.
    bool isReady = false;
    BlockList suggestedMove;

private:
    DESCRIBED;

    bool contains(int x, int y) const;
    BlockList getBlocksInLine(int x, int y, int stepX, int stepY, int sortCenter) const;
    void setBlockGridPos(Block& block, int x, int y);
    void markReady();
    void forEachBlock(void (Block::*operation)());

    void refillGaps(Randomizer& rng, Randomizer& letterRng);
    void compactColumn(int x);
    void discardAllBlocks();
    void spawnRandomBlock(int x, int gapIndex, Randomizer& rng, Randomizer& letterRng);
    void spawnBlock(const Block& blockTemplate, int x, int gapIndex, Randomizer& rng, Randomizer& letterRng);
    Task<> fallIntoPlace();
    void finishFalling();

    Task<> blastShakeBlock(Block& block, int awayFromX, int awayFromY);
    void finishBlastingBlock() { --blastBlockCount; }

    Ref<GridLayoutDivider> layoutDivider;
    // Hides falling books above the frame. It is off at other times, so that a swap can arch over the edge.
    Ref<Mask> fallMask;
    // The order and the weights decide which book a draw gives.
    BlockList blockTemplates;
    std::map<BlockType, Ref<Block>> blockTemplatesIndexed;
    std::vector<int> blockSpawnWeights;

    BlockList blocks;
    // For each column, how many of its cells wait for a book.
    std::vector<int> columnGaps;
    int fallingCount = 0;
    int blastBlockCount = 0;
    int readyFrame = 0;
};

} // namespace brackwell
