// Writer's block: a board without a move is swept away, with no reward, and a new one falls in.
#include "common/random/Random.h"
#include "common/random/Randomizer.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "game/Game.h"
#include "game/board/Block.h"
#include "game/board/BlockGrid.h"
#include "presentation/sound/Sound.h"

namespace brackwell {
namespace {

constexpr float ROW_DELAY = 0.25f;
constexpr float COLUMN_DELAY = 0.17f;
constexpr float SCATTER_BLOCK_DELAY = 0.016f;
constexpr float SCATTER_END_DELAY = 0.25f;
constexpr float SCATTER_SOUND_TIMES[] = {0.25f, 0.5f, 0.75f, 1, 1.25f};

Task<> clearRowsFromBottom(Game& game) {
    for (int y = 0; y < game.grid->height(); ++y) {
        co_await game.destroyBlocks(game.grid->getBlocksInRow(y, -1), false, 0, ROW_DELAY);
    }
}

Task<> clearColumnsFromMiddle(Game& game) {
    const int width = game.grid->width();
    for (int turn = 0, cleared = 0; cleared < width; ++turn) {
        // The middle, one to its right, one to its left, two to its right...
        const int x = width / 2 + (turn % 2 == 1 ? (turn + 1) / 2 : -turn / 2);
        if (x < width) {
            ++cleared;
            co_await game.destroyBlocks(game.grid->getBlocksInColumn(x, -1), false, 0, COLUMN_DELAY);
        }
    }
}

Task<> clearScattered(Game& game) {
    BlockList blocks = game.grid->getAllBlocks();
    Common::shuffle(blocks);
    for (const float seconds : SCATTER_SOUND_TIMES) {
        Sound::playDelayed("Destroy Blocks", seconds);
    }
    return game.destroyBlocks(std::move(blocks), false, SCATTER_BLOCK_DELAY, SCATTER_END_DELAY);
}

constexpr std::array PATTERNS{clearRowsFromBottom, clearColumnsFromMiddle, clearScattered};

} // namespace

Task<> Game::resetGrid() {
    ++gridResetsUnderWay;
    setIsTimerPaused(true, ClockHold::WRITERS_BLOCK);
    writersBlock->setActive(true);
    writersBlock->play("Writer's Block");
    Sound::play("Writer's Block");

    co_await PATTERNS[Common::random(0, static_cast<int>(PATTERNS.size()) - 1)](*this);
    Log::info("fillGrid after writer's block. rng: {0}\nletterRng: {1}", rng->ToString(), letterRng->ToString());
    co_await fillGrid(true, false);

    // The new board may have had no move either, and its own reset still needs the clock to stand.
    setIsTimerPaused(--gridResetsUnderWay > 0, ClockHold::WRITERS_BLOCK);
    Sound::play("Writer's Block Done");
}

} // namespace brackwell
