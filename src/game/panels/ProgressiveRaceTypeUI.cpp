/*
 * Explains the progress meter and the elapsed time. Both handlers go straight to showPages, past
 * the lesson check and the clock hold of showHelp, so the race time runs on while the pages are
 * read.
 */
#include "game/panels/ProgressiveRaceTypeUI.h"

#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "game/meters/ImageFillCollectionMeter.h"

namespace brackwell {

DESCRIBE(ProgressiveRaceTypeUI) {
    BASE(GameTypeUI);
    FIELDS(progressMeter, timeLabel);
    HANDLERS(progressMeterTouched, timeElapsedTouched);
}

void ProgressiveRaceTypeUI::progressMeterTouched() {
    showPages({
        {"This meter shows your overall progress in the race.\n\nThe game ends when you spell an eight-letter word.",
         "Race Progress Tutorial 1"},
        {"To progress, spell a word that fits the number of boxes on the paper word row.", "Race Progress Tutorial 2"},
        {"Score doesn't matter - only time.\n\nDon't be afraid to throw away letters that aren't useful.",
         "Race Progress Tutorial 3"},
    });
}

void ProgressiveRaceTypeUI::timeElapsedTouched() {
    // No callback for closing is passed, as there is no hold on the clock to release.
    showPages({{"This box shows the amount of time elapsed.\n\nHurry up and spell words to get the fastest time!",
                "Race Progress Tutorial 4"}});
}

} // namespace brackwell
