// Whatever interrupts a game (its menu, the settings, the background), and the one way out of it.
#include "common/text/Formatting.h"
#include "engine/core/Log.h"
#include "game/Game.h"
#include "online/api/APIManager.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/dialogs/Dialog.h"
#include "shell/Loading.h"
#include "shell/Main.h"
#include "shell/menu/MainMenu.h"
#include "social/ingame/IngameMenuDialog.h"
#include "social/settings/SettingsDialog.h"

namespace brackwell {

namespace {

// Used in the message when the response names no number of hours.
constexpr int DEFAULT_TIMEOUT_HOURS = 72;

void explainFinishedMatch(const JSON& response) {
    if (!response.getValue("timedOut", false)) {
        AlertDialog::showAlert("The game in progress has already been completed on a different device.",
                               "Game Already Completed");
        return;
    }
    AlertDialog::showAlert(fmt::format("The game in progress has taken longer than {} hours to complete, and has been "
                                       "auto-completed with a score of 0.",
                                       Common::formatNumber(response.getValue("timeoutHours", DEFAULT_TIMEOUT_HOURS))),
                           "Game Timed Out");
}

} // namespace

// The clock hold taken here outlasts the menu if the player wants to abandon. It is released by
// menuDialogCallback() or by a "no" in abandonGameConfirmed().
void Game::menuButtonClicked() {
    setIsTimerPaused(true, ClockHold::DIALOG);
    const DialogCallback onClosed{this, &Game::menuDialogCallback};
    if (isOffline) {
        IngameMenuDialog::showOfflineDialog(gameType, onClosed);
    } else {
        IngameMenuDialog::showDialog(matchId, gameType, onClosed, replayFriend);
    }
}

void Game::menuDialogCallback(const Dictionary& dialogArgs) {
    // A missing answer reads as "" and so lets the game go on.
    if (DictionaryExt::getValueWithDefault(dialogArgs, "answer", "") != IngameMenuDialog::ABANDON_ANSWER) {
        setIsTimerPaused(false, ClockHold::DIALOG);
    } else if (isReplay) {
        returnToMainMenu();
    } else {
        // The clock stays held while the question is open, so thinking it over costs no time.
        AlertDialog::showYesNo("Do you want to abandon the current game and return to the main menu?", "Abandon Game?",
                               {this, &Game::abandonGameConfirmed});
    }
}

void Game::abandonGameConfirmed(const Dictionary& dialogArgs) {
    if (!AlertDialog::isYes(dialogArgs)) {
        setIsTimerPaused(false, ClockHold::DIALOG);
    } else if (isGameOver || (matchId.empty() && (gameType == GameType::PROGRESSIVE_RACE || score == 0))) {
        returnToMainMenu();
    } else {
        endGame(true);
    }
}

void Game::settingsClicked() {
    setIsTimerPaused(true, ClockHold::DIALOG);
    SettingsDialog::show({this, &Game::settingsDialogCallback});
}

void Game::settingsDialogCallback(const Dictionary& /*dialogArgs*/) {
    setIsTimerPaused(false, ClockHold::DIALOG);
    // Makes the hint timer anew from the current delay, which also starts its wait from the
    // beginning.
    setSwapHintTimer();
}

// Saves on the way to the background. On the way back, a match is looked up on the server, since
// it may have been finished elsewhere or timed out.
void Game::pauseChanged(bool isPaused) {
    if (isPaused) {
        saveProgress();
    } else if (!matchId.empty() && !isPendingMatchFinishedCall) {
        // One request at a time: switching back and forth quickly sends no second one until the
        // first is answered.
        isPendingMatchFinishedCall = true;
        APIManager::call("isMatchFinished", {this, &Game::isMatchFinishedCallback},
                         {{"matchId", matchId}, {"sendEvents", false}, {"showConnectionIssues", false}});
    }
    // A hold apart from the dialogs' one, so coming back with the menu open does not start the
    // clock behind it.
    setIsTimerPaused(isPaused, ClockHold::BACKGROUND);
}

bool Game::isMatchFinishedCallback(const std::string& /*requestData*/, const JSON& response, bool isSuccessful) {
    // Cleared before any return, or a failed request would block all later ones.
    isPendingMatchFinishedCall = false;
    if (!isSuccessful || !response) {
        return true;
    }
    const bool isFound = response.getValue("isFound", false);
    // An unfinished match goes on. A finished one is explained and left, and one that the server
    // does not know is left without a word.
    if (isFound && !response.getValue("isFinished", false)) {
        return true;
    }
    // The game's menu, or one of its questions, would otherwise stay open over the main menu.
    Dialog::killAllDialogs();
    if (isFound) {
        // Shown after the other dialogs are closed, or it would go with them.
        explainFinishedMatch(response);
    }
    returnToMainMenu();
    return true;
}

Task<> Game::returnToMainMenu() {
    // std::exchange marks the game as leaving and lets only the first call through. The mark also
    // stops endGame(), so no result appears while the loading screen comes up.
    if (!isInProgress || !instance || std::exchange(instance->isLeaving, true)) {
        co_return;
    }
    co_await Loading::show();
    // Checked again, because the game may have gone during the wait. From cleanup() on, nothing
    // below uses a member of this game.
    if (instance) {
        instance->cleanup();
    }
    Main::resetAllRequestTimers();
    Main::setContinueData({});
    Log::info("Cleared game in progress data in game.returnToMainMenu().");
    MainMenu::instance->show();
    MainMenu::instance->getStartupData(true);
}

} // namespace brackwell
