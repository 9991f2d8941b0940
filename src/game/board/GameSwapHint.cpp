// The frame that points out a swap to an idle player, and marks the pair that is being swiped.
#include "common/math/Geometry.h"
#include "game/Game.h"
#include "game/board/Block.h"
#include "game/board/BlockGrid.h"
#include "online/scores/GameType.h"
#include "presentation/sound/Sound.h"

namespace brackwell {
namespace {

constexpr int TIMED_GAME_HINT_DELAY = 5;

// The indicator stands upright on its template.
void placeBetween(Node& indicator, const Block& first, const Block& second) {
    const Vec3 middle((first.localPosX() + second.localPosX()) / 2, (first.localPosY() + second.localPosY()) / 2, 0);
    indicator.setWorldPosition(Vec3(Vec2(first.node().parent()->localToWorld(middle)), indicator.worldPosition().z));
    indicator.setLocalEulerAngles({0, 0, first.gridX == second.gridX ? 0 : 90});
}

} // namespace

void Game::setSwapHintTimer() {
    const int delay = gameType == GameType::TIMED ? TIMED_GAME_HINT_DELAY : swapHintDelaySeconds;
    if (delay > 0 && !isFTUE()) {
        swapHintTimer.emplace(delay);
    } else {
        swapHintTimer.reset();
    }
}

void Game::restartSwapHintTimer() {
    if (swapHintTimer) {
        swapHintTimer->reset();
    }
}

void Game::hideSwapHintIndicator() {
    swapHintIndicator->setActive(false);
}

BlockList Game::blocksToIndicate() const {
    if (isGameOver || isSpecialMode()) {
        return {};
    }
    if (isSwipingBlocks) {
        return _secondHighlightBlock ? BlockList{_firstHighlightBlock, _secondHighlightBlock} : BlockList{};
    }
    // While books move, the suggested ones may have gone or be on their way elsewhere.
    const bool isHintDue = swapHintTimer && swapHintTimer->isExpired() && !isGridBusy() && !hasMaxTiles();
    return isHintDue ? grid->suggestedMove : BlockList{};
}

void Game::updateSwapHintIndicator() {
    const BlockList pair = blocksToIndicate();
    if (pair.empty()) {
        hideSwapHintIndicator();
        return;
    }
    if (!swapHintIndicator->isActive()) {
        Sound::play("Swap Hint");
        placeBetween(*swapHintIndicator, *pair[0], *pair[1]);
        swapHintIndicator->setActive(true);
    }
    swapHintIndicator->setLocalScale(Vec3(Common::pulsateBetween(0.95f, 1.05f, 3)));
}

} // namespace brackwell
