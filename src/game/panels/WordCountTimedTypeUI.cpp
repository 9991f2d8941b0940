/*
 * Colours the icons that tally trashed tiles, and explains the box of words or time left. The help
 * goes through showHelp, so the clock waits while it is read.
 */
#include "game/panels/WordCountTimedTypeUI.h"

#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "game/meters/CollectionMeter.h"

namespace brackwell {

namespace {

constexpr Color TRASHED_COLOR{1, 0, 0, 1};

} // namespace

DESCRIBE(WordCountTimedTypeUI) {
    BASE(ScoredGameTypeUI);
    FIELDS(wordsLeftMeter, letterMultiplierMeter, freeMeter, wordCountLabel, trashTileIconsParent, trashTileIcons,
           timedScoreElements, timerLabel, lowTimeGlow);
    HANDLERS(wordsLeftTouched, timeRemainingTouched);
}

// Sets every icon anew, so a lower count also clears old marks. With 8 icons and a count of 3,
// icons 0 to 2 turn red and the rest white. A count beyond the icons turns them all red.
void WordCountTimedTypeUI::refreshTrashedTileCount(int count) {
    int index = 0;
    for (const auto& icon : trashTileIcons) {
        icon->color = index++ < count ? TRASHED_COLOR : Color::white();
    }
}

void WordCountTimedTypeUI::wordsLeftTouched() {
    showHelp({
        {"This box shows the number of words you can spell before the game ends."},
        {"Match FREE envelopes to fill this meter."},
        {"When the meter is full from matching FREE envelopes, you can spell one additional word before the game "
         "ends."},
    });
}

void WordCountTimedTypeUI::timeRemainingTouched() {
    showHelp({{"This box shows the amount of time remaining before the game ends.\n\n"
               "Hurry up and spell words to get points!",
               "Time Remaining"}});
}

} // namespace brackwell
