/*
 * Supplies the building blocks of the lesson steps and the state they share. A step marks its
 * targets, lets Pipkin speak and then suspends until a touch or a game event. Events only clear
 * isWaiting; waitToContinue then tests its own condition and sets the flag again if that does not
 * hold yet. setPipkinText limits which books can be picked and hide lifts the limit, while
 * pauseFor closes the board between steps. update runs beside the chain of steps, so that a game
 * over can cut it short at any point.
 */
#include "tutorial/FTUE.h"

#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "engine/templates/Describe.h"
#include "game/Game.h"
#include "game/board/Block.h"
#include "game/board/BlockGrid.h"
#include "game/board/BoardPattern.h"
#include "game/board/GridSlot.h"
#include "game/letters/Rack.h"
#include "game/letters/ScoringAnimation.h"
#include "game/meters/ImageFillCollectionMeter.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/sound/Sound.h"
#include "shell/TouchInput.h"

#include <algorithm>

namespace brackwell {
namespace {

// What the lessons' own matches bring in, so that a meter fills just as Pipkin speaks of it.
constexpr int LETTER_MULTIPLIER_POINTS = 6;
constexpr int WORD_MULTIPLIER_POINTS = 3;
constexpr int LINE_BENEFIT_POINTS = 3;
constexpr int BOMB_POINTS = 6;

// A very quick tap is over within one frame. A touch on a dialog is not meant for the lesson beneath it.
bool isLessonTouched() {
    return (TouchInput::isTouching() || Input::wasPointerPressed()) && !Dialog::isShowing();
}

} // namespace

DESCRIBE(FTUE) {
    FIELDS(stage, grid, rowBenefit, columnBenefit, bombBenefit, wildBenefit, letterMultiplierMeter,
           wordMultiplierMeter);
    FIELDS(playWordButtonBox, wordsLeftBox, trashIcon, trashTally, wildHint, topHint);
}

Game& FTUE::game() {
    return *Game::instance;
}

void FTUE::init(bool isFTUE) {
    setEnabled(isFTUE);
    if (!isFTUE) {
        return;
    }
    stage->open();
    grid->blockDestroyed.add({this, &FTUE::blockDestroyed});
    showTrash(false);
    lowerAmountToArm(*letterMultiplierMeter, LETTER_MULTIPLIER_POINTS);
    lowerAmountToArm(*wordMultiplierMeter, WORD_MULTIPLIER_POINTS);
    lowerAmountToArm(*rowBenefit, LINE_BENEFIT_POINTS);
    lowerAmountToArm(*columnBenefit, LINE_BENEFIT_POINTS);
    lowerAmountToArm(*bombBenefit, BOMB_POINTS);
    // These stay hidden until introduceMeter shows them one at a time, which only lesson two does.
    for (const auto& meter : {rowBenefit, columnBenefit, bombBenefit, wildBenefit}) {
        meter->setActive(false);
        Tween::stop(meter->node());
    }
}

void FTUE::startLesson(int number) {
    // Each step awaits the next one, so this single handle covers the whole lesson, and cancelling
    // it stops whichever step is running.
    lesson = number == 1 ? doBasicSwap() : doRowBenefit();
}

void FTUE::update() {
    if (game().isGameOver) {
        stopLesson();
    } else if (game().isFrozen && game().hasMaxTiles() && game().possibleWordCount() == 0) {
        // Taught or not, it is the only way on.
        showTrash(true);
    }
}

// The last word, or the menu, may end the game in the middle of any step.
void FTUE::stopLesson() {
    // Both tasks go before the clean-up, so that neither can draw a page or set a flag after it.
    lesson.cancel();
    freezeReminder.cancel();
    hide();
    wildHint->setActive(false);
    topHint->setActive(false);
    game().dismissRackHint();
    // A cancelled pauseFor or teachBenefit does not reach the line that puts its flag back, so
    // both flags are reset here.
    isGridInteractible = true;
    isWatchingBenefit = false;
    setEnabled(false);
}

void FTUE::blockDestroyed(BlockEventArgs) {
    // The first flag is what a swap step tests, and the second wakes waitToContinue to test it. A
    // word played in the meantime also wakes the step but does not end it.
    didDestroyBlock = true;
    isWaiting = false;
}

// While the limit is on, a null block is refused, and an empty list refuses every block.
bool FTUE::canInteractWithBlock(const Block* block) const {
    return !isLimitedBlockInteraction ||
           (block && std::ranges::find(interactibleBlocks, block, &Ref<Block>::get) != interactibleBlocks.end());
}

void FTUE::showTrash(bool isShown) {
    trashIcon->setActive(isShown);
    trashTally->setActive(isShown);
}

// Keeps the meter's own threshold for restoreAmountToArm. Call it once per meter: a second call
// would store the lowered amount as the meter's own.
void FTUE::lowerAmountToArm(CollectionMeter& meter, int amount) {
    ownAmountsToArm[&meter] = std::exchange(meter.amountToArm, amount);
}

void FTUE::restoreAmountToArm(CollectionMeter& meter) {
    // at throws for a meter that was never lowered, such as the wild meter, which init leaves out.
    meter.amountToArm = ownAmountsToArm.at(&meter);
    // Redraws the fill.
    meter.setPoints(meter.points());
}

void FTUE::setPipkinText(const Line& line) {
    isLimitedBlockInteraction = true;
    game().dismissRackHint();
    game().dismissTrashHint();
    stage->showDarkener();
    stage->showText(line.text, line.position);
    Sound::play(line.soundName);
}

// Undoes what a step has put up, but not wildHint or topHint, which have their own switches.
void FTUE::hide() {
    swapDemonstration.cancel();
    stage->clear();
    isLimitedBlockInteraction = false;
    interactibleBlocks.clear();
}

void FTUE::highlightGrid() {
    stage->cutOut(grid->node());
}

void FTUE::highlightRacks() {
    stage->cutOut(game().wordRack->node());
    stage->cutOut(game().letterRack->node());
}

void FTUE::createPlayButtonHighlight() {
    stage->createHighlightRectangle(*playWordButtonBox);
}

Node& FTUE::cellAt(Cell cell) const {
    // Slots are stored row by row: on a board 8 wide, cell {4, 5} is slot 4 + 5 * 8 = 44.
    return grid->gridSlots.at(cell.x + cell.y * grid->width())->node();
}

// Looks in the letter rack first, and in each rack from the last slot down: with tiles in slots 0
// to 4 it gives slot 4. Null means that both racks are empty.
RackSlot* FTUE::getLetterSlot() const {
    for (const Rack* rack : {game().letterRack.get(), game().wordRack.get()}) {
        for (int index = rack->slotCount() - 1; index >= 0; --index) {
            if (rack->tileAt(index)) {
                return rack->slots[index];
            }
        }
    }
    return nullptr;
}

// Leaves its text and highlights up when it ends, so the caller has to follow it with hide or with
// another page.
Task<> FTUE::explain(Line line) {
    setPipkinText(line);
    stage->showContinuePrompt(true);
    co_await waitForTouch(true);
}

Task<> FTUE::setupBasicSwap(std::vector<Cell> cells, Line line) {
    for (const Cell cell : cells) {
        stage->createHighlightRectangle(cellAt(cell));
    }
    // Needs at least two cells. It remembers the books rather than their places, so the list must
    // be filled anew for each swap.
    interactibleBlocks = {grid->getBlock(cells[0].x, cells[0].y), grid->getBlock(cells[1].x, cells[1].y)};
    setPipkinText(line);

    // Cleared right before the wait, since books destroyed earlier leave it set and would end the
    // step at once.
    didDestroyBlock = false;
    // Runs alongside the wait below, and loops until hide cancels it.
    swapDemonstration = demonstrateSwap(&cellAt(cells[0]), &cellAt(cells[1]));
    co_await waitToContinue([this] { return didDestroyBlock; });
    hide();
    // The board stays closed until the new books have landed, because the next step looks up its
    // books by cell.
    co_await pauseFor(waitForRest());
}

// The hand gets out of a finger's way, and comes back for a player who did not find the move.
Task<> FTUE::demonstrateSwap(Node* from, Node* to) {
    while (true) {
        stage->showHand(*from, *to);
        co_await waitForTouch(false);
        stage->hideHand();
        co_await waitUntil([] { return !TouchInput::isTouching(); });
        co_await waitSeconds(HAND_RETURN_SECONDS);
    }
}

Task<> FTUE::askForWord(Line line) {
    // The touch that led here may itself have played a word.
    if (game().hasMaxTiles() && game().possibleWordCount() > 0) {
        highlightRacks();
        createPlayButtonHighlight();
        setPipkinText(line);
        co_await waitToContinue([] { return !game().hasMaxTiles(); });
    }
    // Also reached when no word was asked for, to take down a page that the caller left up.
    hide();
    co_await waitToContinue([] { return !game().scoringAnimation->isBusy(); });
}

Task<> FTUE::waitForTouch(bool waitForRelease) {
    // Without this frame in between, a tap that still counts as pressed could dismiss two pages in
    // a row.
    co_await nextFrame();
    co_await waitUntil(isLessonTouched);
    if (waitForRelease) {
        co_await waitUntil([] { return !TouchInput::isTouching(); });
    }
}

// The condition is tested before the first wait, so something that has already happened lets the
// step pass straight through.
Task<> FTUE::waitToContinue(std::function<bool()> hasHappened) {
    while (!hasHappened()) {
        isWaiting = true;
        co_await waitUntil([this] { return !isWaiting; });
    }
}

// Not to be nested: the inner call would open the board while the outer one is still waiting.
Task<> FTUE::pauseFor(Task<> happening) {
    isGridInteractible = false;
    co_await happening;
    isGridInteractible = true;
}

// The player is to see where the letters go, and the meter go off, before the screen darkens again.
Task<> FTUE::waitForRest() {
    co_await grid->waitForReady(true);
    // Books at rest are not enough, as their letters may still be on the way to the rack. The
    // letter multiplier is not covered here; doLetterMultiplier waits for it.
    co_await waitUntil(
        [this] { return !game().isGridBusy() && !game().isAnyTileFlying() && !wordMultiplierMeter->isAboutToFire(); });
}

} // namespace brackwell
