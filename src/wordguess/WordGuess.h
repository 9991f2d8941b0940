// The word-guess screen: six tries to find a five-letter word. It plays a game that the server has started, an offline
// one or a stored one, and shows a past game read-only. Each section below names the file that holds its work.
#pragma once

#include "common/json/JSON.h"
#include "common/time/GameTimer.h"
#include "engine/scene/Component.h"
#include "wordguess/GuessRules.h"

namespace brackwell {

class Animator;
class CoinMeterBox;
class Image;
class Label;
class Share;
class WordGuessDraggedLetter;
class WordGuessGrid;
class WordGuessKeyboardKey;
class WordGuessLetterBox;

class WordGuess : public Component {
public:
    // Its name in requests and in a stored game.
    static constexpr const char* GAME_TYPE = "word_guess";
    static constexpr std::size_t WAGER_TIER_INDEX = 0;

    static inline Ref<WordGuess> instance;
    static inline bool isInProgress = false;
    static inline ByTries normalPrizeAmounts{};
    static inline ByTries dailyBonusPrizeAmounts{};

    static bool isLaunched() { return instance.get() != nullptr; }
    // Whether the game that the server opened under this id is the one on the screen.
    static bool isPlaying(std::string_view id) { return instance && !id.empty() && instance->gameId == id; }
    // 0 until the server has sent its tiers.
    static int wager();
    // Today by the device's own calendar, as "2024-01-05".
    static std::string dailyBonusClientDate();
    // Whether today's free game is still to be played.
    static bool isDailyBonusAvailable();
    // Opens the coin store, and says so, when the player can't pay for the next game.
    static bool offerCoinsIfShort();

    Ref<WordGuessGrid> grid;

    // === Starting: WordGuessStart.cpp

    // From the server's reply if it is valid, else from the stored or past game if that is, else offline.
    void startGame(const JSON& newGameResponse, JSON continueData, bool isOfflineGame);

    // === Typing and guessing: WordGuessInput.cpp

    bool isRevealing() const { return isRevealUnderWay; }
    // Whether there is a screen, and its current row may be changed.
    static bool takesInput() { return instance && isInProgress && !instance->isRevealUnderWay; }
    // The empty key is the backspace.
    void letterClicked(const std::string& key);
    void backspaceClicked();
    void submitWordClicked() { submitWord(false); }
    void startDraggingLetter(const std::string& letter);
    void onDragLetter(Vec2 screenPosition);
    // Without a box, it was a key that was dragged.
    void endDraggingLetter(const WordGuessLetterBox* sourceBox);

    // === Ending: WordGuessEnding.cpp

    // For a moment after a win. The prize waits for this to be over.
    static bool isCelebrating();
    // An online game is reported as lost.
    void abandon();
    static Task<> returnToMainMenu();
    // From the call of returnToMainMenu until the screen has gone.
    bool isLeaving() const { return didStartLeaving; }

    // === The screen: WordGuess.cpp

    void refreshCurrentStreakLabel();
    // Destroys the screen. What shows next is up to the caller.
    void cleanup();

private:
    DESCRIBED;

    void awake() override;
    void update() override;
    void onDestroy() override;
    void showSubmitHintIfDue();
    void refreshPlayAgainButton();
    void menuButtonClicked();
    void settingsClicked();
    void playGameClicked();
    void returnToMainMenuClicked();
    static int hintCount();
    static void setHintCount(int value);

    void resetScreen();
    std::string takeGame(const JSON& newGameResponse, const JSON& continueData, bool isOfflineGame);
    std::string drawOfflineWord() const;
    bool checkCanStart(const std::string& answer) const;
    void showHeadersAndPrizes();
    void restoreGuesses(const std::vector<std::string>& storedGuesses);
    void saveProgress() const;
    bool isDailyBonus() const { return !currentGameDate.empty(); }
    ByTries prizeAmounts() const;

    void setLetter(int boxIndex, std::string_view letter);
    void validateWord();
    Task<> submitWord(bool isContinue);

    void win();
    void lose();
    void finishGame(const std::string& resultsText, int tries);
    void reportGameResult(int tries) const;
    void preScreenshot();
    void postScreenshot();

    std::vector<Ref<WordGuessKeyboardKey>> keyboardKeys;
    Ref<Node> keyboardBox;
    Ref<Image> enterButtonImage;
    Ref<Node> submitHintBox;
    // From the middle of the row that it points at.
    Vec2 submitHintOffset{0};
    Ref<WordGuessDraggedLetter> draggedLetter;
    Ref<Node> resultsBox;
    Ref<Node> offlineResultsBox;
    std::vector<Ref<Label>> resultsLabels;
    Ref<Label> playAgainButtonLabel;
    Ref<Share> share;
    Ref<Node> dailyBonusHeaders;
    Ref<Label> dailyBonusHeaderLabel;
    Ref<Node> normalHeaders;
    Ref<Node> offlineHeaders;
    Ref<Label> currentStreakLabel;
    Ref<CoinMeterBox> coinMeterBox;
    Ref<Node> foregroundElements;
    Ref<Animator> celebration;
    // The path of a packaged text, with one answer on each line.
    std::string offlineWordList;

    std::map<std::string, Ref<WordGuessKeyboardKey>> keyboardKeysIndexed;
    std::string gameId;
    // Empty unless it is a daily challenge.
    std::string currentGameDate;
    std::vector<std::string> guesses;
    GameTimer hintTimer{0};
    std::string lastPlayAgainButtonClientDate;
    bool isValidWord = false;
    bool wasDailyBonus = false;
    bool isHistory = false;
    bool isOffline = false;
    bool isRevealUnderWay = false;
    bool didStartLeaving = false;
};

} // namespace brackwell
