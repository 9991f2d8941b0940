// Lesson two: the four benefit meters, wild letters and the trash. The player plays freely between its steps, so each
// waits for a quiet moment, and a reminder steps in whenever the board freezes.
#include "common/text/Formatting.h"
#include "common/time/GameTimer.h"
#include "game/Game.h"
#include "game/Score.h"
#include "game/board/BoardPattern.h"
#include "game/letters/Rack.h"
#include "game/letters/ScoringAnimation.h"
#include "game/meters/ImageFillCollectionMeter.h"
#include "presentation/dialogs/Dialog.h"
#include "shell/TouchInput.h"
#include "tutorial/FTUE.h"

#include <fmt/core.h>

namespace brackwell {

using enum PipkinPosition;

namespace {

// Only tells the hand where to point; teachBenefit accepts a benefit used on any cell.
constexpr Cell BENEFIT_TARGET{4, 4};
constexpr float SWEEP_WATCH_SECONDS = 1;
constexpr float WILD_HINT_SECONDS = 2;

} // namespace

Task<> FTUE::doRowBenefit() {
    // init lowers these two for lesson one. Here no step speaks of them, so their own amounts
    // return at once.
    restoreAmountToArm(*letterMultiplierMeter);
    restoreAmountToArm(*wordMultiplierMeter);
    co_await introduceMeter(rowBenefit,
                            {"Matching red books fills the row benefit meter.", "FTUE - Matching Red Books", BOTTOM});
    // The book from {7, 2} moves up to {7, 3}, under {7, 4} and {7, 5}. Those three are meant to
    // fill the meter, whose amount init has lowered to 3.
    co_await setupBasicSwap({{7, 2}, {7, 3}, {7, 4}, {7, 5}}, {"Go ahead and match these red books to fill the meter.",
                                                               "FTUE - Keep Matching Red", BOTTOM});
    co_await teachBenefit(rowBenefit,
                          {"Now that the red meter is full, drag it over the books to choose an entire row, then let "
                           "go to remove those books all at once!",
                           "FTUE - Use Row Benefit", BOTTOM},
                          SWEEP_WATCH_SECONDS);
    co_await doColumnBenefit();
}

Task<> FTUE::doColumnBenefit() {
    // teachBenefit returns after a fixed time, when books may still be falling or a freeze
    // reminder may be up. The next page holds back until all of that is over.
    co_await waitUntil([this] { return !isPlayerBusy(); });
    co_await introduceMeter(columnBenefit, {"Matching blue books fills the column benefit meter. Go ahead and keep "
                                            "making matches until you've filled the blue meter.",
                                            "FTUE - Matching Blue Books", BOTTOM});
    // introduceMeter leaves the screen dark and the books locked. Without this the player could
    // not make the matches that teachBenefit waits for.
    hide();
    co_await teachBenefit(columnBenefit,
                          {"Now that the blue meter is full, drag it over the books to choose an entire column, then "
                           "let go to remove those books all at once!",
                           "FTUE - Use Column Benefit", BOTTOM},
                          SWEEP_WATCH_SECONDS);
    co_await doBombBenefit();
}

Task<> FTUE::doBombBenefit() {
    co_await waitUntil([this] { return !isPlayerBusy(); });
    co_await introduceMeter(bombBenefit, {"Removing ANY books fills the love-letter bomb meter. Keep making matches "
                                          "until you've activated the love-letter bomb.",
                                          "FTUE - Love Letter Bomb Meter", BOTTOM});
    hide();
    co_await teachBenefit(bombBenefit,
                          {"Now that the love-letter bomb is active, drag it over the books to choose a 3x3 area, then "
                           "let go to remove those books all at once!",
                           "FTUE - Love Letter Bomb Is Active", BOTTOM},
                          0);
    co_await doWildBenefit();
}

Task<> FTUE::doWildBenefit() {
    co_await waitUntil([this] { return !isPlayerBusy(); });
    co_await explain({"Sometimes when new books fall down, additional matches happen automatically. This is called a "
                      "combo.",
                      "FTUE - Combo 1", FULL});
    co_await introduceMeter(wildBenefit, {"Combos fill the wild meter. When the wild meter is full, a wild is added to "
                                          "your benefits. Each wild lets you swap a letter tile for any other letter.",
                                          "FTUE - Combo 2", BOTTOM});
    // Set after introduceMeter has emptied the meter, so that a single new point arms it. It
    // bypasses lowerAmountToArm, so no amount is stored and restoreAmountToArm must not be called
    // for this meter.
    wildBenefit->amountToArm = 1;
    co_await explain({"Keep matching books until you get another combo.", "FTUE - Combo 3", BOTTOM});
    hide();

    co_await waitUntil([] { return game().wilds() != 0; });
    // From here on a full rack starts no reminder. It has to come before the next wait:
    // needsToWaitForInteraction then lets a frozen board pass once the grid is no longer busy, as
    // wilds and the trash work on the racks and not on the books.
    shouldWaitOnFreeze = false;
    co_await waitUntil([this] { return !isPlayerBusy(); });
    co_await teachWild();

    highlightRacks();
    stage->highlightCircle(wildBenefit->node());
    co_await explain({"Letters that are wild are purple, and can be changed again without cost by dragging them onto "
                      "the wild meter. Beware that wild letters have no point value.",
                      "FTUE - Wild 2", TOP});
    hide();
    co_await doTrash();
}

Task<> FTUE::teachWild() {
    const RackSlot* slot = getLetterSlot();
    // Remembered as the mark to compare with: if 1 is held, the loop below runs until the count
    // has left 1.
    const int wildsHeld = game().wilds();
    // A quick player may have spent the wild already.
    if (!slot || wildsHeld == 0) {
        co_return;
    }
    stage->highlightCircle(wildBenefit->node());
    highlightRacks();
    setPipkinText({"Now that you have a wild, try it out by either dragging the wild meter onto a letter tile, or "
                   "dragging a letter tile onto the wild meter.",
                   "FTUE - Wild 1", TOP});
    stage->showHand(wildBenefit->node(), slot->node());
    // The press itself is enough, since it may be the start of the drag that the page asks for.
    // hide then clears the view while the finger is still down.
    co_await waitForTouch(false);
    hide();

    const GameTimer hesitation(WILD_HINT_SECONDS);
    // Looks at the count in every frame, as using a wild is not among the events that clear
    // isWaiting. The hint stays off for the first 2 seconds and then shows until the count
    // changes.
    while (game().wilds() == wildsHeld) {
        wildHint->setActive(hesitation.isExpired());
        co_await nextFrame();
    }
    wildHint->setActive(false);
}

Task<> FTUE::doTrash() {
    stage->cutOut(game().letterRack->node());
    co_await explain({"Sometimes your rack is full without the ability to spell a word, or maybe you just don't like a "
                      "letter.",
                      "FTUE - Trash 1", FULL});
    // It may be up already, if update found a frozen board with no word left to play.
    showTrash(true);
    stage->highlightCircle(*trashIcon);
    co_await explain({fmt::format("You can trash a letter to make room on your rack, but for every {0} letters you "
                                  "trash, you will lose a word to spell.",
                                  Common::formatNumber(Score::TRASH_TILE_WORD_LOSS_COUNT)),
                      "FTUE - Trash 2", BOTTOM});
    // Skipped when both racks are empty or a letter has been trashed earlier, because the wait
    // would then have nothing left to ask for.
    if (const RackSlot* slot = getLetterSlot(); slot && !didTrashTile) {
        stage->cutOut(game().wordRack->node());
        setPipkinText({"Try dragging a letter from your rack to the trash.", "FTUE - Trash 3", TOP});
        stage->showHand(*trashIcon, slot->node(), true);
        // The last tiles may go into a word instead.
        co_await waitUntil([this] { return didTrashTile || !getLetterSlot(); });
    }
    hide();
    // The lesson ends the game here, however many words the player has left, so the count must be
    // 0 before the check. update then sees the game over and clears up through stopLesson.
    game().setWordsRemaining(0);
    game().checkGameOver();
}

// Shows a hidden meter and explains it. The circle and the text are still up when it returns, for
// the caller to hide or replace.
Task<> FTUE::introduceMeter(ImageFillCollectionMeter* meter, Line line) {
    meter->setActive(true);
    // A full look for the length of the page only. It does not last, as setPoints below brings the
    // fill back in line with the points.
    meter->setMeterFill(1);
    stage->highlightCircle(meter->node());
    co_await explain(std::move(line));
    // All that it gathered while hidden goes: a wild meter that stayed over its threshold would never fire again.
    meter->setPoints(0);
}

// Waits for the meter to fill, then shows how to use it until it has been used. The line is kept
// and not moved, because the loop may need it again.
Task<> FTUE::teachBenefit(ImageFillCollectionMeter* meter, Line line, float secondsAfterUse) {
    co_await waitUntil([meter] { return meter->isActiveFromFull(); });
    // A player who has used it unasked need not fill it again. One who touched the board instead of the meter is
    // shown it again once the finger has gone and the board has come to rest.
    while (true) {
        // A used meter ends this wait even while the player is busy, so that no page comes up for
        // something already done.
        co_await waitUntil([this, meter] { return !isPlayerBusy() || !meter->isActiveFromFull(); });
        if (!meter->isActiveFromFull()) {
            break;
        }
        stage->highlightCircle(meter->node());
        highlightGrid();
        setPipkinText(line);
        stage->showHand(meter->node(), cellAt(BENEFIT_TARGET));
        // Does not wait for the release, since this touch may already be dragging the meter and
        // the page has to get out of its way.
        co_await waitForTouch(false);
        hide();
        co_await waitUntil([] { return !TouchInput::isTouching(); });
        // Still full after the release means that the touch did something else. The hand then
        // stays away for 1.5 seconds before the loop shows it again.
        if (meter->isActiveFromFull()) {
            co_await waitSeconds(HAND_RETURN_SECONDS);
        }
    }
    // Makes isPausing true while the books are swept away. The bomb passes 0 seconds and so gets
    // no watching time.
    isWatchingBenefit = true;
    co_await waitRealSeconds(secondsAfterUse);
    isWatchingBenefit = false;
    // The lowered amount has to hold until the benefit has been used; from here on the meter needs
    // its own amount again.
    restoreAmountToArm(*meter);
}

// A reminder that is still running is left alone, as a new one would replace it in the middle of a
// page.
void FTUE::doFreezeReminder() {
    // A benefit used on the ice makes the board freeze anew.
    if (shouldWaitOnFreeze && freezeReminder.isDone() && !game().isGameOver) {
        // Runs beside the lesson as a task of its own. The lesson holds back its next page through
        // needsToWaitForInteraction, which looks at whether this task is done.
        freezeReminder = remindOfFreeze();
    }
}

Task<> FTUE::remindOfFreeze() {
    highlightGrid();
    stage->cutOut(game().letterRack->node());
    co_await explain(
        {"As a reminder, when your rack has 8 letters, the board freezes because you can't collect any more "
         "letters until some are used.",
         "FTUE - Freeze Reminder", BOTTOM});
    co_await askForWord({"Drag letters from the rack to the paper boxes to spell a word, then touch the <nobr>PLAY "
                         "WORD</nobr> button when it lights up.",
                         "FTUE - Play Word", TOP});
}

bool FTUE::needsToWaitForInteraction() const {
    if (game().scoringAnimation->isBusy() || !freezeReminder.isDone()) {
        return true;
    }
    // The condition of the choice is both tests together. On a frozen board that is no longer
    // waited on, only a busy grid counts; in all other cases the game must allow moves on the
    // board.
    return game().isFrozen && !shouldWaitOnFreeze ? game().isGridBusy() : !game().isGridInteractible();
}

// A finger that is in the middle of a move would dismiss the next page unread.
bool FTUE::isPlayerBusy() const {
    return needsToWaitForInteraction() || TouchInput::isTouching() || Dialog::isShowing();
}

} // namespace brackwell
