// The screen itself: its life, its buttons, and what it watches each frame.
#include "wordguess/WordGuess.h"

#include "common/scene/SceneObjects.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/device/Share.h"
#include "online/player/CoinText.h"
#include "online/player/NumberTier.h"
#include "platform/Platform.h"
#include "presentation/sound/Sound.h"
#include "presentation/widgets/Layers.h"
#include "shell/Main.h"
#include "shell/flyers/CoinMeterBox.h"
#include "social/settings/SettingsDialog.h"
#include "social/store/PurchasingDialog.h"
#include "wordguess/DailyChallenge.h"
#include "wordguess/dialogs/WordGuessInGameDialog.h"
#include "wordguess/grid/WordGuessDraggedLetter.h"
#include "wordguess/grid/WordGuessGrid.h"
#include "wordguess/grid/WordGuessKeyboardKey.h"

namespace brackwell {
namespace {

// Kept in the device's preferences, so that the wait before the hint goes on growing in later
// sessions.
constexpr const char* HINT_COUNT_PREFERENCE = "word_guess_hint_count";
// Whoever has got further than this knows how to submit.
constexpr int LAST_HINTED_ROW = 1;

} // namespace

DESCRIBE(WordGuess) {
    FIELDS(grid, keyboardKeys, keyboardBox, enterButtonImage, submitHintBox, submitHintOffset, draggedLetter);
    FIELDS(resultsBox, offlineResultsBox, resultsLabels, playAgainButtonLabel, share, celebration);
    FIELDS(dailyBonusHeaders, dailyBonusHeaderLabel, normalHeaders, offlineHeaders, currentStreakLabel);
    FIELDS(coinMeterBox, foregroundElements, offlineWordList);
    HANDLERS(letterClicked, submitWordClicked, menuButtonClicked, settingsClicked, playGameClicked);
    HANDLERS(returnToMainMenuClicked);
}

int WordGuess::wager() {
    return NumberTier::wagerTiers.size() > WAGER_TIER_INDEX ? NumberTier::wagerTiers[WAGER_TIER_INDEX].value : 0;
}

// Month and day are padded to two digits, because isDailyBonusAvailable compares the dates as
// text: the fifth of January is 2024-01-05, not 2024-1-5.
std::string WordGuess::dailyBonusClientDate() {
    const DateTime today = DateTime::now();
    return fmt::format("{0}-{1:02}-{2:02}", today.year(), today.month(), today.day());
}

// startGame stores the date when a daily game begins, so a game that was started and then left
// counts as played too.
bool WordGuess::isDailyBonusAvailable() {
    return dailyBonusClientDate() != PlayerData::lastDailyChallengeDate();
}

// A free daily game still to be played goes through at any balance. On true the caller must stop,
// since the next game can't be paid for.
bool WordGuess::offerCoinsIfShort() {
    if (isDailyBonusAvailable() || PlayerData::getBalance(PlayerStat::coins) >= wager()) {
        return false;
    }
    PurchasingDialog::showDialog(wager(), "play a word guess challenge");
    return true;
}

void WordGuess::awake() {
    instance = this;
    for (const Ref<WordGuessKeyboardKey>& key : keyboardKeys) {
        // submitWord colours the keys through this index and looks letters up with at(), which
        // throws for a letter that has no key here.
        keyboardKeysIndexed[key->letter()] = key;
    }
    Sound::play("Word Guess Music");
    if (const Ref<Node> layer = Layers::uiParent(Layers::UI::UI_2)) {
        foregroundElements->setParent(*layer);
        foregroundElements->setSiblingIndex(1);
    }
    Common::setActive({keyboardBox, resultsBox, offlineResultsBox, submitHintBox}, false);
    draggedLetter->setActive(false);
}

void WordGuess::update() {
    showSubmitHintIfDue();
    // Midnight may pass while the results are on the screen. The button's text is then rebuilt
    // once for the new date, and offers the free game if that is still to be played.
    if (!isInProgress && lastPlayAgainButtonClientDate != dailyBonusClientDate()) {
        refreshPlayAgainButton();
    }
}

void WordGuess::onDestroy() {
    IconFlyer::cleanupAllFlyingIcons();
}

void WordGuess::cleanup() {
    // It has moved out of the screen's own tree.
    foregroundElements->destroy();
    node().destroy();
    // The flag is static and outlives the screen, so it has to be lowered here, or the next screen
    // would take input before its game is set up.
    isInProgress = false;
}

int WordGuess::hintCount() {
    return Platform::preferences().getInt(HINT_COUNT_PREFERENCE, 0);
}

void WordGuess::setHintCount(int value) {
    Platform::preferences().setInt(HINT_COUNT_PREFERENCE, value);
    Platform::preferences().save();
}

// Runs each frame but counts a showing only once, because the box stays active until validateWord
// hides it. A finished game has isValidWord false, so the grid isn't asked for a row that may not
// exist.
void WordGuess::showSubmitHintIfDue() {
    if (!isValidWord || grid->currentRowIndex() > LAST_HINTED_ROW || submitHintBox->isActive() ||
        !hintTimer.isExpired()) {
        return;
    }
    setHintCount(hintCount() + 1);
    submitHintBox->setWorldPosition(grid->currentRow().node().localToWorld(Vec3(submitHintOffset, 0)));
    submitHintBox->setActive(true);
}

void WordGuess::refreshCurrentStreakLabel() {
    int wins = 0;
    currentStreakLabel->setText(isOffline ? "" : PlayerData::getWordGuessStreakText(wins));
}

// The order of the cases matters: a free game that is due hides the price, and only without one
// does a daily game just finished get the text about bigger prizes.
void WordGuess::refreshPlayAgainButton() {
    const std::string price = CoinText::prominent(wager());
    if (isDailyBonusAvailable()) {
        playAgainButtonLabel->setText(DailyChallenge::START_TEXT);
    } else if (wasDailyBonus) {
        playAgainButtonLabel->setText(fmt::format("Play Again With\nBigger Prizes {0}", price));
    } else {
        playAgainButtonLabel->setText(fmt::format("<voffset=16>Play Again {0}</voffset>", price));
    }
    // update compares against this date, so without it the label would be rebuilt on each frame
    // after a game.
    lastPlayAgainButtonClientDate = dailyBonusClientDate();
}

void WordGuess::menuButtonClicked() {
    WordGuessInGameDialog::showDialog(isOffline);
}

void WordGuess::settingsClicked() {
    SettingsDialog::show({});
}

// When the store opens instead, the results stay up, so the button can be pressed again
// afterwards.
void WordGuess::playGameClicked() {
    if (offerCoinsIfShort()) {
        return;
    }
    Sound::play("Place Wager");
    resultsBox->setActive(false);
    Main::startWordGuessOnServer(true);
}

void WordGuess::returnToMainMenuClicked() {
    Log::info("returnToMainMenu() button clicked");
    returnToMainMenu();
}

} // namespace brackwell
