// The player's hand on the board: pressing a book, swiping it towards a neighbour, and letting go.
#include "common/json/Dictionary.h"
#include "common/scene/Colors.h"
#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/templates/Templates.h"
#include "game/Game.h"
#include "game/board/Block.h"
#include "game/board/BlockGrid.h"
#include "game/replay/ReplayMove.h"
#include "presentation/dialogs/Message.h"
#include "presentation/sound/Sound.h"
#include "tutorial/FTUE.h"

namespace brackwell {
namespace {

// The share of the distance between two books that a swipe must cover.
constexpr float SHORTEST_SWIPE = 0.1f;
// A full round of the colours takes two seconds.
constexpr float HUE_TURNS_PER_SECOND = 0.5f;
constexpr float HIGHLIGHT_SATURATION = 0.5f;

// Turns a hue from 0 to 1 into a bright, half-saturated colour. Hue 0 gives `sixths` (3, 1, 1),
// which is clamped to (1, 0, 0) and mixed halfway with white to (1, 0.5, 0.5), a light red.
Color highlightColor(float hue) {
    const Vec3 sixths = glm::abs(glm::fract(hue + Vec3(0, 2, 1) / 3.0f) * 6.0f - 3.0f);
    const Vec3 rgb = glm::mix(Vec3(1), glm::clamp(sixths - 1.0f, 0.0f, 1.0f), HIGHLIGHT_SATURATION);
    return {rgb.x, rgb.y, rgb.z, 1};
}

// Marks the book's cell, from which the book itself may be sliding away.
void placeHighlight(Node& marker, const Block* block) {
    if (block) {
        marker.setWorldPosition(block->node().parent()->localToWorld({block->localPosX(), block->localPosY(), 0}));
    }
    marker.setActive(block != nullptr);
}

} // namespace

bool Game::isGridInteractible() const {
    return _isGridInteractible && !isGridBusy() && ftue->isGridInteractible;
}

void Game::onPointerDown(const PointerEvent& event) {
    if (!Block::pointingAt || !isGridInteractible() || isSpecialMode() ||
        !ftue->canInteractWithBlock(Block::pointingAt)) {
        return;
    }
    setFirstHighlightBlock(Block::pointingAt);
    // The swipe is measured from here, not from the middle of the book.
    gridMouseDownPos = event.position;
    isSwipingBlocks = true;
}

// Shows the swap while the pointer is still down. The books only slide: their grid coordinates
// stay as they were until onPointerUp(), so the slides can be aimed and taken back by them.
void Game::onDrag(const PointerEvent& event) {
    Block* pressed = firstHighlightBlock();
    if (!isSwipingBlocks || !pressed || isSpecialMode()) {
        return;
    }
    // Back over the pressed book there is no candidate, which lets the player undo the swipe
    // before letting go.
    Block* candidate = Block::pointingAt != pressed ? getAdjacentBlock(event.position) : nullptr;
    if (!ftue->canInteractWithBlock(candidate) || !ftue->canInteractWithBlock(pressed)) {
        candidate = nullptr;
    }
    Block* partner = secondHighlightBlock();
    // Drag events keep coming while the pair is the same. Going on would start the slides and the
    // sound again each time.
    if (candidate == partner) {
        return;
    }
    if (partner) {
        partner->slideToPosition(true);
    }
    if (candidate) {
        pressed->slideToSpecificPosition(false, candidate->gridX, candidate->gridY);
        candidate->slideToSpecificPosition(true, pressed->gridX, pressed->gridY);
    } else {
        pressed->slideToPosition(false);
    }
    setSecondHighlightBlock(candidate);
    Sound::play("Swap Tiles");
}

// Needs a pressed book, which onDrag() has checked. The longer axis of the swipe decides, and an
// exact diagonal counts as vertical.
Block* Game::getAdjacentBlock(Vec2 pointer) {
    const Block& pressed = *_firstHighlightBlock;
    const Vec2 swipe = pointer - gridMouseDownPos;
    const int axis = std::abs(swipe.x) > std::abs(swipe.y) ? 0 : 1;

    // Measured each time, since the window may have been resized.
    const auto screenX = [&](float localX) {
        return Canvas::worldToScreen(grid->blockParent->localToWorld({localX, 0, 0})).x;
    };
    // One cell in screen units, used for both axes. If it is 80, a swipe shorter than 8 selects
    // nothing.
    const float adjBlockDistance = screenX(BlockGrid::blockSpacing) - screenX(0);
    if (std::abs(swipe[axis]) < SHORTEST_SWIPE * adjBlockDistance) {
        return nullptr;
    }
    const int step = swipe[axis] > 0 ? 1 : -1;
    return axis == 0 ? grid->getBlock(pressed.gridX + step, pressed.gridY)
                     : grid->getBlock(pressed.gridX, pressed.gridY + step);
}

// Both books are copied to locals first, since clearing the highlights forgets them.
void Game::onPointerUp(const PointerEvent&) {
    Block* pressed = firstHighlightBlock();
    Block* partner = secondHighlightBlock();
    if (!pressed) {
        return;
    }
    isSwipingBlocks = false;
    setFirstHighlightBlock(nullptr);
    setSecondHighlightBlock(nullptr);
    hideSwapHintIndicator();
    restartSwapHintTimer();
    if (!partner) {
        return;
    }

    // The books have already slid to each other's cells in onDrag(), so just the grid has to catch
    // up.
    grid->swapBlocksWithoutMovement(*pressed, *partner);
    recordMove(ReplayMove::swap(*pressed, *partner));
    lastSwap1 = pressed;
    lastSwap2 = partner;
    isGridActionOpen = true;
    enableGridInteraction(false);
    // A word played while the books still slide would come before this swap's cascade, but after it in the replay.
    enableGameButtons(false);
    // Not awaited: it goes on by itself over the coming frames, with the board closed until
    // finishGridAction().
    finishSwapping();
}

// Runs after a player's swap and again after its undoing. On a bad swap, checkForMatches() calls
// revertSwap(), which sets the flag. The first run clears it and leaves the board closed, and the
// second finds it false and finishes.
Task<> Game::finishSwapping() {
    enableTileInteraction(false, false);
    co_await waitUntil([] { return Block::globalSlidingCount() == 0; });
    co_await checkForMatches();
    // The swap back ends by coming here again.
    if (!std::exchange(isRevertingInvalidMove, false)) {
        finishGridAction();
    }
}

void Game::revertSwap() {
    Sound::play("Bad Move");
    Message::show("Invalid Swap", "invalidSwap");
    isRevertingInvalidMove = true;
    if (shouldSaveReplay()) {
        // The swap is still the last move, because the word buttons have been off since it was
        // recorded.
        moves.pop_back();
    }
    grid->swapBlocks(*lastSwap1, *lastSwap2, {this, &Game::finishSwapping});
    // Forgotten at once, or the check after the swap back would find a swap without a match again
    // and revert it without end.
    lastSwap1 = lastSwap2 = nullptr;
}

// Null always gets through, which is how a release clears the book.
void Game::setFirstHighlightBlock(Block* block) {
    // A second press does not replace the first.
    if (!block || !_firstHighlightBlock) {
        _firstHighlightBlock = block;
        placeHighlight(*firstBlockHighlight, block);
    }
}

void Game::setSecondHighlightBlock(Block* block) {
    if (block == _secondHighlightBlock) {
        return;
    }
    _secondHighlightBlock = block;
    placeHighlight(*secondBlockHighlight, block);
    if (block) {
        // updateSwapHintIndicator() places the frame only while it is hidden, so hiding it here
        // makes it move to the new pair.
        hideSwapHintIndicator();
    }
}

void Game::createBlockHighlights() {
    Node& parent = *blockHighlightTemplate->parent();
    firstBlockHighlight = &Templates::clone(*blockHighlightTemplate, parent);
    secondBlockHighlight = &Templates::clone(*blockHighlightTemplate, parent);
}

void Game::updateBlockHighlighters() {
    // Wraps round to stay below 1: from 0.9, a step of 0.4 seconds adds 0.2 and gives 0.1.
    highlighterHue = glm::fract(highlighterHue + Time::deltaTime() * HUE_TURNS_PER_SECOND);
    for (Node* marker : {firstBlockHighlight.get(), secondBlockHighlight.get()}) {
        if (marker->isActive()) {
            Common::tint(*marker, highlightColor(highlighterHue));
        }
    }
}

} // namespace brackwell
