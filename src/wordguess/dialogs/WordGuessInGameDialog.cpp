/*
 * Opens the menu from one of two templates, online or offline, and routes its buttons. Leaving
 * goes through abandonClicked, which asks first while a game is in progress, and then
 * quitConfirmed, which abandons the game, closes the menu and returns to the main menu. The
 * handlers for statistics and lists just open their dialogs.
 */
#include "wordguess/dialogs/WordGuessInGameDialog.h"

#include "engine/core/Log.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/dialogs/Dialog.h"
#include "social/friends/FriendsDialog.h"
#include "social/history/GameHistoryDialog.h"
#include "social/inbox/InboxDialog.h"
#include "social/rankings/LeaderboardDialog.h"
#include "social/rankings/RaffleDialog.h"
#include "wordguess/WordGuess.h"
#include "wordguess/dialogs/WordGuessStatsDialog.h"

namespace brackwell {

DESCRIBE(WordGuessInGameDialog) {
    BASE(DialogScript);
    FIELDS(abandonButtonLabel);
    HANDLERS(abandonClicked, statsClicked, closeClicked);
    HANDLERS(inboxClicked, friendsClicked, leaderboardsClicked, rafflesClicked, historyClicked);
}

void WordGuessInGameDialog::showDialog(bool isOffline) {
    Dialog::addToQueue(isOffline ? "Word Guess InGame Offline Dialog" : "Word Guess InGame Dialog");
}

void WordGuessInGameDialog::init() {
    // Set once on opening, whereas abandonClicked tests the flag afresh on the click, so it is the
    // state at that moment that decides whether the player is asked.
    abandonButtonLabel->setText(WordGuess::isInProgress ? "Abandon Game" : "Return to\nMain Menu");
}

void WordGuessInGameDialog::abandonClicked() {
    // With no game in progress there is no prize to forfeit, so the question is skipped.
    if (!WordGuess::isInProgress) {
        quitConfirmed();
        return;
    }
    const auto onAnswer = [this](const Dictionary& result) {
        // Any answer but yes leaves both the game and this menu as they are.
        if (AlertDialog::isYes(result)) {
            quitConfirmed();
        }
    };
    AlertDialog::showYesNo("Are you sure you want to abandon the current challenge and return to the main menu?\n\n"
                           "You will forfeit any potential prize if you do.",
                           "Abandon Game?", {this, onAnswer});
}

void WordGuessInGameDialog::quitConfirmed() {
    // Without an instance there is nothing to abandon, but the menu still closes and the player
    // still gets back to the main menu.
    if (WordGuess::instance) {
        WordGuess::instance->abandon();
    }
    close();
    Log::info("returnToMainMenu() after confirm quit");
    WordGuess::returnToMainMenu();
}

void WordGuessInGameDialog::statsClicked() {
    WordGuessStatsDialog::showDialog();
}

void WordGuessInGameDialog::inboxClicked() {
    InboxDialog::showDialog();
}

void WordGuessInGameDialog::friendsClicked() {
    FriendsDialog::showDialog();
}

void WordGuessInGameDialog::leaderboardsClicked() {
    LeaderboardDialog::showDialog();
}

void WordGuessInGameDialog::rafflesClicked() {
    RaffleDialog::showDialog();
}

void WordGuessInGameDialog::historyClicked() {
    GameHistoryDialog::showDialog();
}

} // namespace brackwell
