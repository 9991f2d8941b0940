// How a game begins, from any of its sources, and how it is stored so that it can begin again where it was.
#include "common/encoding/PackedText.h"
#include "common/random/Random.h"
#include "common/scene/SceneObjects.h"
#include "common/text/Text.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/text/Label.h"
#include "game/flow/SavedGame.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/dialogs/Message.h"
#include "shell/Loading.h"
#include "shell/flyers/CoinMeterBox.h"
#include "wordguess/DailyChallenge.h"
#include "wordguess/WordGuess.h"
#include "wordguess/grid/WordGuessGrid.h"
#include "wordguess/grid/WordGuessKeyboardKey.h"

namespace brackwell {

void WordGuess::startGame(const JSON& newGameResponse, JSON continueData, bool isOfflineGame) {
    resetScreen();
    const std::string answer = takeGame(newGameResponse, continueData, isOfflineGame);
    if (isOffline) {
        Loading::hide();
    }
    // takeGame has to come first, as it sets isOffline, by which the streak label and the coin
    // meter go.
    refreshCurrentStreakLabel();
    coinMeterBox->setActive(!isOffline);
    // Fails before isInProgress is raised, so nothing can be typed while the screen is on its way
    // out.
    if (!checkCanStart(answer)) {
        AlertDialog::showAlert("Failed to start word guess challenge.", "Unknown error");
        Log::info("returnToMainMenu() because word guess failed startup");
        returnToMainMenu();
        return;
    }

    // A look at an earlier day's game must not make today's seem unplayed.
    if (isDailyBonus() && !isHistory) {
        PlayerData::setLastDailyChallengeDate(currentGameDate);
    }
    showHeadersAndPrizes();
    grid->init(answer);
    // Raised only when the grid has its answer, since it opens the row to input. It can't come
    // later either: submitWord refuses guesses without it, and the replay below would restore
    // nothing.
    isInProgress = true;

    if (continueData) {
        restoreGuesses(continueData.getStringArray("guesses"));
    } else {
        // Stored before the first guess, so that a game left at once can still be continued, with
        // an empty list of guesses.
        saveProgress();
        Sound::play("Good Luck");
    }
    // Sets the Enter key, the row's background and the hint for the row that is now current.
    validateWord();
}

// Old guesses must go before others are restored, since validateWord refuses a word that the list
// already holds.
void WordGuess::resetScreen() {
    isValidWord = false;
    guesses.clear();
    keyboardBox->setActive(true);
    Common::setActive({resultsBox, offlineResultsBox, submitHintBox}, false);
    celebration->setActive(false);
    for (const Ref<WordGuessKeyboardKey>& key : keyboardKeys) {
        key->setState(LetterState::UNKNOWN);
    }
}

// Gives the answer.
std::string WordGuess::takeGame(const JSON& newGameResponse, const JSON& continueData, bool isOfflineGame) {
    // A reply from the server goes before continueData. Only this branch can turn isHistory on;
    // saveProgress writes no such entry, so a game that it stored comes back as a live one.
    if (continueData && !newGameResponse) {
        gameId = continueData.getValue("gameId", "");
        currentGameDate = continueData.getValue("currentGameDate", "");
        isOffline = continueData.getValue("isOffline", false);
        isHistory = continueData.getValue("isHistory", false);
        return continueData.getValue("answerWord", "");
    }
    gameId = newGameResponse.getValue("id", "");
    currentGameDate = newGameResponse.getValue("clientDate", "");
    isOffline = isOfflineGame;
    isHistory = false;
    if (isOffline && !newGameResponse) {
        return drawOfflineWord();
    }
    // Data that can't be unpacked gives an empty answer, which checkCanStart then turns down.
    return PackedText::unpack(newGameResponse.getValue("data", "")).value_or("");
}

std::string WordGuess::drawOfflineWord() const {
    static std::vector<std::string> wordList;
    // The list is static, so the file is read for the first offline game and kept for later ones.
    // Trimming first keeps a line break at the end of the file from adding an empty word.
    if (wordList.empty()) {
        wordList = Common::split(Common::trim(Resources::read(offlineWordList).value_or("")), "\n");
        Log::info("Found {0} offline words for word guess game.", wordList.size());
    }
    return Common::getRandom(wordList);
}

// An answer that isn't five capitals could never be matched, as scoreGuess would call each letter
// MISSING. The id is needed only by a live online game, whose result is reported under it.
bool WordGuess::checkCanStart(const std::string& answer) const {
    if (!isFiveLetters(answer)) {
        Log::error("No answerWord provided in WordGuess.startGame().");
        return false;
    }
    if (gameId.empty() && !isOffline && !isHistory) {
        Log::error("No gameId provided in WordGuess.startGame().");
        return false;
    }
    return true;
}

ByTries WordGuess::prizeAmounts() const {
    if (isOffline) {
        return {};
    }
    return isDailyBonus() ? dailyBonusPrizeAmounts : normalPrizeAmounts;
}

void WordGuess::showHeadersAndPrizes() {
    dailyBonusHeaderLabel->setText(fmt::format("Word Guess Challenge\n{0}", DailyChallenge::spellOut(currentGameDate)));
    offlineHeaders->setActive(isOffline);
    dailyBonusHeaders->setActive(!isOffline && isDailyBonus());
    normalHeaders->setActive(!isOffline && !isDailyBonus());

    const ByTries prizes = prizeAmounts();
    // Row 0 shows entry 1, the prize for a win in one guess, and row 5 shows entry 6. Entry 0 has
    // no row, as it is for a game not won.
    for (std::size_t row = 0; row < grid->rows.size(); ++row) {
        grid->rows[row]->setPrizeLabel(prizes.at(row + 1));
    }
}

// Replays the guesses through validateWord and submitWord, so the colours, the keys and a win or
// loss come about as in live play. The loop doesn't wait for submitWord: a reveal still under way
// would make it refuse the next guess.
void WordGuess::restoreGuesses(const std::vector<std::string>& storedGuesses) {
    // One that is no longer a word is refused, and so left out.
    for (const std::string& guess : storedGuesses) {
        // A guess that ends the game lowers isInProgress, and whatever follows it in the list is
        // ignored.
        if (isInProgress && isFiveLetters(guess)) {
            grid->setLetters(guess);
            validateWord();
            submitWord(true);
        }
    }
    if (!isHistory) {
        Message::show("Continuing Unfinished Game");
        Sound::play("Continue");
    } else if (isInProgress) {
        // A past game that is still open after its last guess was neither won nor lost, so it gets
        // its results here, with 0 tries.
        finishGame(fmt::format("Abandoned game...\nthe word was {0}", grid->answerWord()), 0);
    }
}

// Called at the start and after each live guess that leaves the game open. takeGame and
// restoreGuesses read these keys back by name, so a key renamed here must be renamed there too.
void WordGuess::saveProgress() const {
    if (!isHistory) {
        SavedGame::store({{"gameId", gameId},
                          {"isOffline", isOffline},
                          {"currentGameDate", currentGameDate},
                          {"answerWord", grid->answerWord()},
                          {"gameType", GAME_TYPE},
                          {"guesses", guesses}});
    }
}

} // namespace brackwell
