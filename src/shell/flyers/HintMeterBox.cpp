/*
 * Has Pipkin explain word hints in two steps.
 */
#include "shell/flyers/HintMeterBox.h"

#include "engine/templates/Describe.h"
#include "presentation/mascot/PipkinDialog.h"

namespace brackwell {

DESCRIBE(HintMeterBox) {
    BASE(CurrencyMeterBox);
}

// Static, so the help can be shown without a box at hand.
void HintMeterBox::showHintsHelp() {
    // The nobr tags keep the closing words of a text together on one line.
    PipkinDialog::show(std::vector<PipkinDialog::Data>{
        {"Word hints are granted whenever you lose a multiplayer game, so don't feel too bad <nobr>if you lose.</nobr>",
         "Word Hints 1"},
        {"You'll be able to use the hints in your next game to <nobr>score even more!</nobr>", "Word Hints 2"}});
}

} // namespace brackwell
