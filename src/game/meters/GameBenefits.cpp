// The benefits that are aimed by hand: the row, column and bomb meters dragged onto a book, and the wild meter dragged
// onto a letter tile.
#include "common/random/Random.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "game/Game.h"
#include "game/board/BlockGrid.h"
#include "game/letters/LetterTile.h"
#include "game/letters/Rack.h"
#include "game/letters/ScoringAnimation.h"
#include "game/letters/dialogs/LetterPickerDialog.h"
#include "game/meters/BenefitTarget.h"
#include "game/meters/BombFX.h"
#include "game/meters/CollectionMeter.h"
#include "game/replay/ReplayMove.h"
#include "presentation/sound/Sound.h"
#include "presentation/widgets/FadingUI.h"

namespace brackwell {

namespace {

constexpr float OVERLAY_FADE_SECONDS = 0.25f;
constexpr float OVERLAY_FADE_AFTER_DROP_SECONDS = 0.5f;
constexpr float SWEEP_SECONDS_PER_BLOCK = 0.02f;
constexpr float BATCH_SECONDS = 0.25f;

void playSweep(ParticleSystem& particles, const Block& from) {
    particles.node().setWorldPosition(benefitTarget(from));
    particles.play();
    particles.getComponent<Animator>()->play("Sweep");
}

} // namespace

bool Game::beginDragRow() {
    return beginDragDestroyBenefit(*rowMeter, "Choose a row of books to remove...");
}

bool Game::beginDragColumn() {
    return beginDragDestroyBenefit(*columnMeter, "Choose a column of books to remove...");
}

bool Game::beginDragBomb() {
    return beginDragDestroyBenefit(*bombMeter, "Choose a block of books to remove...");
}

// The books also count as ready while a swap slides home and while a word is scored. The end of either would hand the
// board back to the player in the middle of the benefit.
bool Game::canDragDestroyBenefit(const CollectionMeter& meter) const {
    return meter.isActiveFromFull() && !isDraggingBenefit && !isSpecialMode() && grid->isReallyReady() &&
           !isGridBusy() && !scoringAnimation->isBusy();
}

bool Game::beginDragDestroyBenefit(const CollectionMeter& meter, std::string prompt) {
    if (!canDragDestroyBenefit(meter)) {
        return false;
    }
    if (isFrozen) {
        setFreezeTarget(false);
    }
    // The tips lie over the board, where they would catch the drop.
    dismissRackHint();
    dismissTrashHint();
    dismissWordHintHint();
    startBenefitDrag(std::move(prompt));
    enableTileInteraction(false, false);
    return true;
}

void Game::startBenefitDrag(std::string prompt) {
    benefitOverlayLabel->setText(std::move(prompt));
    benefitOverlayFader->fadeTo(1, OVERLAY_FADE_SECONDS);
    Sound::play("Drag Benefit Start");
    isDraggingBenefit = true;
}

void Game::endDragDestroyBenefit(CollectionMeter& meter) {
    setFreezeTarget(true);
    if (isDraggingBenefit) {
        specialModeCollectionMeter = &meter;
        chooseBenefitBlock(meter.specialMode);
    }
}

void Game::chooseBenefitBlock(SpecialMode specialMode) {
    isDraggingBenefit = false;
    benefitOverlayFader->fadeTo(0, OVERLAY_FADE_AFTER_DROP_SECONDS);
    Block* block = Block::pointingAt;
    if (!block) {
        Sound::play("Drag Benefit Cancel");
        endSpecialMode(true);
        enableTileInteraction(true, false);
        return;
    }

    // The end of the move brings the ice back if the racks are still full.
    freezeImage->setActive(false);
    recordMove(ReplayMove::benefitBlock(specialMode, *block));
    enableGridInteraction(false);
    // A word played now would make room for letters that a replay loses.
    enableGameButtons(false);
    // So would trashing a tile that landed during the drag.
    enableTileInteraction(false, false);
    isGridActionOpen = true;

    if (specialMode == SpecialMode::ROW) {
        playSweep(*rowPickedParticles, *block);
        destroySpecialBlocksDelayed(grid->getBlocksInRow(block->gridY, block->gridX));
    } else if (specialMode == SpecialMode::COLUMN) {
        playSweep(*columnPickedParticles, *block);
        destroySpecialBlocksDelayed(grid->getBlocksInColumn(block->gridX, block->gridY));
    } else {
        bombBlock(*block);
    }
}

Task<> Game::destroySpecialBlocksDelayed(BlockList blocks) {
    co_await destroyBlocks(std::move(blocks), true, SWEEP_SECONDS_PER_BLOCK, BATCH_SECONDS);
    endSpecialMode(false);
    co_await fillGrid(true, true);
}

Task<> Game::bombBlock(Block& block) {
    setIsTimerPaused(true, ClockHold::BOMB);
    const int x = block.gridX;
    const int y = block.gridY;
    BlockList blocks = grid->getAllAdjacentBlocks(block, true);
    blocks.insert(blocks.begin(), &block);

    co_await bombFX->bombBlock(block);
    replayTimer.reset();
    destroyBlocks(blocks, true, 0, BATCH_SECONDS);
    co_await grid->blastShake(x, y, blocks);

    endSpecialMode(false);
    co_await fillGrid(true, true);
    setIsTimerPaused(false, ClockHold::BOMB);
}

bool Game::beginDragWild() {
    if (wilds() == 0 && !isReplay) {
        return false;
    }
    startBenefitDrag("Drop the wild onto a letter tile on your rack\nto change it to a different letter...\n\n"
                     "You may also drop a letter tile onto the wild instead.");
    return true;
}

void Game::endDragWild(const PointerEvent&) {
    benefitOverlayFader->fadeTo(0, OVERLAY_FADE_SECONDS);
    if (!std::exchange(isDraggingBenefit, false)) {
        return;
    }
    LetterTile* tile = LetterTile::pointingAt;
    if (!tile) {
        Sound::play("Drag Benefit Cancel");
        return;
    }
    specialModeCollectionMeter = increaseWildsOverlayMeter;
    if (!isReplay) {
        LetterPickerDialog::show(tile, {this, &Game::pickLetterCallback});
    }
}

void Game::setFreezeTarget(bool isTarget) {
    freezeImage->raycast = isTarget;
    freezeImage->color = isTarget ? Color::white() : halfAlpha;
}

void Game::enableTileInteraction(bool isEnabled, bool isDraggingTile) {
    wordRack->enableTileInteraction(isEnabled, isDraggingTile);
    letterRack->enableTileInteraction(isEnabled, isDraggingTile);
}

BlockList Game::getRandomBonusBlock() const {
    Block* block = nullptr;
    while (!block) {
        const int x = Common::random(0, grid->width() - 1);
        block = grid->getBlock(x, Common::random(0, grid->height() - 1));
    }
    return {block};
}

} // namespace brackwell
