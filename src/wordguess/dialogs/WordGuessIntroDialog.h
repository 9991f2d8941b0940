// Explains the word guess and its prizes over a game that plays itself. The result "start" is true when the player has
// chosen to play, and the curtain is then already down.
#pragma once

#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class Label;
class WordGuessGrid;

class WordGuessIntroDialog : public DialogScript {
public:
    static void showDialog(DialogCallback callback);

private:
    DESCRIBED;

    void init() override;
    Task<> initGrid();
    Task<> startClicked();
    void viewStatsClicked();
    void closeClicked();

    Ref<WordGuessGrid> grid;
    // The texts of these two have the places {0} and {1} for prizes.
    Ref<Label> normalInstructions;
    Ref<Label> dailyBonusInstructions;
    Ref<Label> startButtonLabel;
    bool didStart = false;
};

} // namespace brackwell
