// The player's word-guess record: games played, how many were won and in how many tries, and their streaks.
#pragma once

#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class JSON;
class Label;
class Share;
class WordGuessStatMeter;

class WordGuessStatsDialog : public DialogScript {
public:
    static void showDialog();

    void closeClicked() { close(); }

    // Lost games first, then wins in one to six guesses.
    std::vector<Ref<WordGuessStatMeter>> statMeters;

private:
    DESCRIBED;

    void init() override;
    void showStreaks(const JSON& stats);
    void showCounts(const JSON& stats);

    Ref<Label> gamesPlayedLabel;
    Ref<Label> overallSuccessLabel;
    Ref<Label> streakLabel;
    Ref<Label> longestWinStreakLabel;
    Ref<Label> longestWinStreakDaysLabel;
    Ref<Share> share;
};

} // namespace brackwell
