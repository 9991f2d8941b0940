// The menu of the word-guess screen: the way out, the statistics, and short cuts to the lists of the main menu.
#pragma once

#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class Label;

class WordGuessInGameDialog : public DialogScript {
public:
    static void showDialog(bool isOffline);

private:
    DESCRIBED;

    void init() override;
    void abandonClicked();
    void quitConfirmed();
    static void statsClicked();
    static void inboxClicked();
    static void friendsClicked();
    static void leaderboardsClicked();
    static void rafflesClicked();
    static void historyClicked();
    void closeClicked() { close(); }

    Ref<Label> abandonButtonLabel;
};

} // namespace brackwell
