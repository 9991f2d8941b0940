// The end of a game: its result, the dialog that shows it, and the report to the server.
#include "common/math/Numbers.h"
#include "common/random/Randomizer.h"
#include "engine/core/Log.h"
#include "game/Game.h"
#include "game/flow/ResultReport.h"
#include "game/panels/WordCountTimedTypeUI.h"
#include "online/AnalyticsEvent.h"
#include "online/api/APIManager.h"
#include "online/player/PlayerData.h"
#include "online/scores/GameScore.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/mascot/PipkinDialog.h"
#include "presentation/sound/Sound.h"
#include "shell/Main.h"
#include "social/results/GameOverDialog.h"
#include "social/settings/RatingDialog.h"

namespace brackwell {

namespace {

constexpr int GAMES_PER_RATING_PROMPT = 4;

} // namespace

// Ends the game once: later calls return at the first check, as do calls while the game is being
// left.
void Game::endGame(bool didAbandon) {
    if (isGameOver || isLeaving) {
        return;
    }
    isGameOver = true;
    hideSwapHintIndicator();
    // Must come before the result's dialog is shown, or that would be closed too.
    Dialog::killAllDialogs();
    if (isSpecialMode()) {
        endSpecialMode(true);
    }
    wordCountTimedUI->lowTimeGlow->setActive(false);
    Sound::play("Game Over");

    if (gameType == GameType::PROGRESSIVE_RACE) {
        // A race is scored by its time in hundredths of a second: 83.456 seconds give 8346. An
        // abandoned one scores 0, as does one whose timer was never made.
        score = didAbandon || !gameTimer ? 0 : Common::roundToInt(gameTimer->timeElapsed() * 100);
    }
    newScore = std::make_shared<GameScore>(matchId, score, gameType, playedWords);

    // A lesson leaves here, so it neither counts towards the rating prompt nor is reported.
    if (isFTUE()) {
        finishLesson();
        return;
    }
    // Raised before the dialog opens, since gameOverDialogCallback() tests the new count. Replays
    // and offline games count as well.
    RatingDialog::setRatingCounter(RatingDialog::ratingCounter() + 1);
    GameOverDialog::show(matchId, gameType, newScore, didAbandon, {this, &Game::gameOverDialogCallback});
    if (isReplay) {
        return;
    }
    if (isOffline) {
        // Nothing is reported, and the finished game must not come back either.
        Main::setContinueData({});
    } else {
        reportGameResult();
    }
}

void Game::finishLesson() {
    const DialogCallback onClosed{this, &Game::gameOverDialogCallback};
    if (ftueNumber == 1) {
        Sound::playDynamicSeries({"Congratulations", "Intro - Finished Lesson 1"});
        PipkinDialog::show("Congratulations! You've mastered the basics of the \"Word Count\" game type. Continue the "
                           "lessons to learn even more.",
                           "", onClosed);
    } else if (ftueNumber == 2) {
        PipkinDialog::show(
            {{"Great job! You have completed the lessons. Now you are ready to start playing with friends.",
              "Intro - Finished Lessons"},
             {"You can also play single-player to practice and earn coins to use for challenging friends.",
              "Intro - Single Player"}},
            onClosed);
    }
    AnalyticsEvent::send("finishFTUE", {{"ftueNumber", ftueNumber}});
    // The game's own `ftueNumber` is left as it is, and only the stored one moves on.
    PlayerData::setFtueNumber(PlayerData::ftueNumber() + 1);
    PlayerData::updatePlayerFtueNumber();
}

// Puts the result into a finished request string and hands it to Main for reporting. The continue
// data is cleared only after that, so there is no moment at which both the result and the running
// game are gone.
void Game::reportGameResult() {
    const std::string seed = DictionaryExt::getValueWithDefault(rng->getStateData(), "seedString", "");
    AnalyticsEvent::send("gameFinished", {{"gameType", gameType}, {"userScore", score}});
    APIManager::resetKeepAliveTimer();
    Main::saveResultsForFutureReporting(
        APIManager::makeRawDataString("finishGame", ResultReport::arguments(*newScore, seed, moves)));

    Main::setContinueData({});
    // Keeps saveProgress() from storing the finished game again.
    didReportResult = true;
    Log::info("Cleared continuedata after saving results for future reporting.");
}

void Game::gameOverDialogCallback(const Dictionary& /*dialogArgs*/) {
    // With a prompt every 4 games, counts of 4, 8 and 12 qualify. If the count is reached in an
    // offline game, the prompt is passed over until the next multiple.
    const bool isPromptDue = !isFTUE() && !isOffline && RatingDialog::ratingCounter() % GAMES_PER_RATING_PROMPT == 0;
    // showDialog() is asked only when a prompt is due. If it returns false, no closing callback is
    // counted on, and the game is left right here.
    if (!isPromptDue || !RatingDialog::showDialog({this, &Game::ratingDialogClosed}, false)) {
        returnToMainMenu();
    }
}

void Game::ratingDialogClosed(const Dictionary& /*dialogArgs*/) {
    returnToMainMenu();
}

} // namespace brackwell
