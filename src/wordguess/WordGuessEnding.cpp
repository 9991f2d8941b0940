// How a game ends, is reported, and is left.
#include "common/text/Words.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"
#include "online/AnalyticsEvent.h"
#include "online/api/APIManager.h"
#include "online/device/Share.h"
#include "presentation/dialogs/Dialog.h"
#include "shell/Loading.h"
#include "shell/Main.h"
#include "shell/menu/MainMenu.h"
#include "wordguess/WordGuess.h"
#include "wordguess/grid/WordGuessGrid.h"

namespace brackwell {
namespace {

constexpr float VERDICT_DELAY_SECONDS = 0.5f;

} // namespace

// submitWord has already added the winning guess, so the size is the number of tries: a win on the
// third guess gives 3 and cheers row 2. A past game gets here by replay, and shows the text
// without the cheering.
void WordGuess::win() {
    const int tries = static_cast<int>(guesses.size());
    finishGame(fmt::format("Congratulations!\nYou got it in {0} {1}.", tries, Words::plural("guess", tries)), tries);
    if (!isHistory) {
        grid->rows[guesses.size() - 1]->cheer();
        celebration->setActive(true);
        Sound::playDelayed("Positive", VERDICT_DELAY_SECONDS);
    }
}

bool WordGuess::isCelebrating() {
    return instance && instance->celebration->isPlaying();
}

// The 0 stands for a game that wasn't won, as entry 0 does in ByTries, and not for the number of
// guesses made.
void WordGuess::lose() {
    finishGame(fmt::format("Sorry...\nthe word was {0}", grid->answerWord()), 0);
    if (!isHistory) {
        Sound::play("Game Over");
        Sound::playDelayed("Negative", VERDICT_DELAY_SECONDS);
    }
}

// Wins, losses and past games that were abandoned all reach their results here. Lowering
// isInProgress first stops further input and the replay in restoreGuesses. wasDailyBonus must be
// set before refreshPlayAgainButton, which chooses its text by it.
void WordGuess::finishGame(const std::string& resultsText, int tries) {
    isInProgress = false;
    share->init(gameId, "word_guess.jpg", {this, &WordGuess::preScreenshot}, {this, &WordGuess::postScreenshot});
    wasDailyBonus = isDailyBonus();
    isValidWord = false;
    keyboardBox->setActive(false);
    resultsBox->setActive(!isOffline);
    offlineResultsBox->setActive(isOffline);
    for (const Ref<Label>& label : resultsLabels) {
        label->setText(resultsText);
    }
    reportGameResult(tries);
    Main::setContinueData({});
    refreshPlayAgainButton();
}

// Everybody has the same daily word, so a picture of that game shows only its colours.
void WordGuess::preScreenshot() {
    grid->setLetterVisibility(!wasDailyBonus);
}

void WordGuess::postScreenshot() {
    grid->setLetterVisibility(true);
}

// The exchange lets only the first call report, and none after a finished game. A submitWord that
// is waiting for its reveal finds isInProgress false afterwards and stops, so no second result
// follows.
void WordGuess::abandon() {
    if (std::exchange(isInProgress, false)) {
        isValidWord = false;
        reportGameResult(0);
        // At once, or a game that has been reported could be continued if the app were closed on the way out.
        Main::setContinueData({});
    }
}

// Takes the guesses from the screen and the answer from the grid, so it has to run before either
// is reset.
void WordGuess::reportGameResult(int tries) const {
    if (isHistory || isOffline) {
        return;
    }
    AnalyticsEvent::send("bonusGameFinished", {{"bonusGameType", GAME_TYPE}, {"userScore", tries}});
    const Dictionary gameData{{"guesses", guesses}, {"answerWord", grid->answerWord()}};
    APIManager::resetKeepAliveTimer();
    Main::saveResultsForFutureReporting(APIManager::makeRawDataString(
        "finishBonusGame",
        {{"id", gameId}, {"retryId", gameId}, {"tries", tries}, {"gameData", JSON::createJsonString(gameData)}}));
}

Task<> WordGuess::returnToMainMenu() {
    // The menu button and a failed start both lead here. The first call sets the flag, and later
    // ones for the same screen end at once.
    if (!instance || std::exchange(instance->didStartLeaving, true)) {
        co_return;
    }
    instance->resultsBox->setActive(false);
    co_await Dialog::waitForAllClosed();
    co_await Loading::show();
    // The screen may have gone during the two waits, so instance is checked again before it is
    // used.
    if (instance) {
        instance->cleanup();
    }
    Main::resetAllRequestTimers();
    Main::setContinueData({});
    Log::info("Cleared game in progress data in wordGuess.returnToMainMenu().");
    MainMenu::instance->show();
    MainMenu::instance->getStartupData(true);
}

} // namespace brackwell
