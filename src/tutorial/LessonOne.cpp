// Lesson one: swaps, letters, a first word and the two multipliers. Its cells, counted from the bottom left, hold the
// right books only on this lesson's board, and only as long as the player makes no other swap.
#include "game/Game.h"
#include "game/board/BoardPattern.h"
#include "game/letters/Rack.h"
#include "game/meters/CollectionMeter.h"
#include "tutorial/FTUE.h"

namespace brackwell {

using enum PipkinPosition;

// The first two cells trade places: the book from {4, 5} lands on {5, 5}, next to {6, 5} and {7,
// 5}, which makes a row of three.
Task<> FTUE::doBasicSwap() {
    co_await setupBasicSwap({{4, 5}, {5, 5}, {6, 5}, {7, 5}},
                            {"Swap books to align at least three of any color. This will remove the books and replace "
                             "them with new books from above.",
                             "FTUE - Swap Books", BOTTOM});
    co_await doLetterSwap();
}

Task<> FTUE::doLetterSwap() {
    // Cut out before the step begins; the hide at the end of setupBasicSwap closes the hole again.
    stage->cutOut(game().letterRack->node());
    // These cells are read after the first match has gone and new books have dropped in. The book
    // from {5, 5} moves down to {5, 4} and completes a row with {4, 4} and {3, 4}.
    co_await setupBasicSwap({{5, 5}, {5, 4}, {4, 4}, {3, 4}},
                            {"When one of the books has a letter on it, you get that letter in your rack. Try it now!",
                             "FTUE - Get Letter", BOTTOM});
    co_await doBoxSwap();
}

Task<> FTUE::doBoxSwap() {
    // Here the second cell holds the book that is needed. It moves from {4, 3} to {3, 3}, the
    // missing corner of the square with {2, 3}, {2, 2} and {3, 2}.
    co_await setupBasicSwap(
        {{3, 3}, {4, 3}, {2, 3}, {2, 2}, {3, 2}},
        {"You can also swap books in a square shape to remove them.", "FTUE - Swap Square", BOTTOM});
    co_await doFillRackSwap();
}

Task<> FTUE::doFillRackSwap() {
    stage->cutOut(game().letterRack->node());
    // The book from {4, 5} drops to {4, 4} and closes the gap between {3, 4} and {5, 4}.
    co_await setupBasicSwap({{4, 4}, {4, 5}, {3, 4}, {5, 4}},
                            {"Keep collecting letters by swapping books.", "FTUE - Keep Collecting", BOTTOM});
    co_await doSpellWord();
}

Task<> FTUE::doSpellWord() {
    // A player who has spelled a word unasked has no full rack now, and perhaps no word left in it.
    if (game().hasMaxTiles()) {
        highlightGrid();
        stage->cutOut(game().letterRack->node());
        co_await explain({"When your rack has 8 letters, the board freezes because you can't collect any more until "
                          "some of them are used.",
                          "FTUE - 8 Letters Freeze", BOTTOM});
        // askForWord adds its marks to those already up, so the hole over the grid has to go
        // first.
        stage->clearHighlights();
        co_await askForWord({"Drag letters from the rack to the paper boxes to spell a word, then touch the green "
                             "<nobr>PLAY WORD</nobr> button when it lights up.",
                             "FTUE - Play Word", TOP});
    }
    co_await doWordsLeft();
}

Task<> FTUE::doWordsLeft() {
    stage->createHighlightRectangle(*wordsLeftBox);
    co_await explain(
        {"Each word you spell reduces the words left before the game ends.", "FTUE - Each Word You Spell", BOTTOM});
    hide();
    co_await doLetterMultiplier();
}

Task<> FTUE::doLetterMultiplier() {
    stage->createHighlightRectangle(letterMultiplierMeter->node());
    stage->cutOut(game().wordRack->node());
    // This match stands upright: the book from {2, 3} moves left to {1, 3}, between {1, 2} and {1,
    // 4}.
    co_await setupBasicSwap({{1, 3}, {2, 3}, {1, 2}, {1, 4}},
                            {"Matching green books fills the letter multiplier meter. When the meter is full, one of "
                             "the boxes on the paper word row will get a letter multiplier.",
                             "FTUE - Matching Green Books", BOTTOM});
    // The next page speaks of boxes with a multiplier, so one must have landed in the word row
    // before it shows. The board stays closed meanwhile, so no other match can disturb the cells
    // of the steps to come.
    co_await pauseFor(waitToContinue([] { return game().wordRack->getBonusCount() > 0; }));
    // Given back only once the bonus has landed, since until then the meter has to work with the
    // lesson's lower amount.
    restoreAmountToArm(*letterMultiplierMeter);
    co_await doLetterMultiplier2();
}

Task<> FTUE::doLetterMultiplier2() {
    highlightRacks();
    co_await explain({"Place your highest-value letters on boxes with letter multipliers to score the most points.",
                      "FTUE - Letter Multipliers", FULL});
    hide();
    co_await doWordMultiplier();
}

Task<> FTUE::doWordMultiplier() {
    stage->createHighlightRectangle(wordMultiplierMeter->node());
    // The book from {3, 4} drops to {3, 3}, between {2, 3} and {4, 3}.
    co_await setupBasicSwap({{3, 3}, {3, 4}, {2, 3}, {4, 3}},
                            {"Matching yellow books fills the word multiplier meter. When the meter is full, the word "
                             "multiplier increases.",
                             "FTUE - Matching Yellow Books", TOP});
    // By now waitForRest has seen that the meter is no longer about to fire, so its own amount can
    // return.
    restoreAmountToArm(*wordMultiplierMeter);
    co_await doKeepSpellingWords();
}

Task<> FTUE::doKeepSpellingWords() {
    stage->createHighlightRectangle(*wordsLeftBox);
    co_await explain({"Keep spelling words until you run out.", "FTUE - Keep Spelling Words", BOTTOM});
    hide();
    // The chain ends here and the player goes on alone. The hint stays up until stopLesson takes
    // it down at the end of the game.
    topHint->setActive(true);
}

} // namespace brackwell
