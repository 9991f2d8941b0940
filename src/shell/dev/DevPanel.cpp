/*
 * Carries out the panel's buttons, many of them by one call into the player's data, the game or a
 * dialog, after which the panel hides itself. Reloading the game or switching players while a game
 * is in progress goes to refuse instead, which opens an alert and remembers it; update keeps the
 * content hidden until that alert is gone. show also applies the locked or unlocked state, so
 * enterDevPassword and lockDev call it after changing the flag.
 */
#include "shell/dev/DevPanel.h"

#include "common/scene/SceneObjects.h"
#include "common/text/Text.h"
#include "engine/core/Log.h"
#include "engine/templates/Describe.h"
#include "engine/ui/TextField.h"
#include "game/Game.h"
#include "game/letters/PossibleWord.h"
#include "online/api/APIManager.h"
#include "online/player/PlayerData.h"
#include "platform/Configuration.h"
#include "platform/Platform.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/dialogs/InputDialog.h"
#include "presentation/sound/Sound.h"
#include "shell/Main.h"
#include "shell/TopCommon.h"
#include "shell/dev/DevLog.h"
#include "shell/dev/DevPanelPickers.h"
#include "social/inbox/InboxData.h"
#include "social/motd/MOTDInfo.h"
#include "social/settings/RatingDialog.h"

namespace brackwell {
namespace {

constexpr int COIN_GRANT = 10000;
constexpr int HINT_GRANT = 5;
constexpr int BOOK_GRANT = 30;
constexpr std::size_t POSSIBLE_WORDS_SHOWN = 10;

// Receives the answer of the letters dialog. The game may have ended while that was open, so it is
// checked again here. Whatever isn't A to Z after upper-casing is dropped: "c-a7t" deals CAT, and
// an answer without letters deals nothing.
void dealTypedLetters(const Dictionary& result) {
    std::string letters = Common::toUpper(DictionaryExt::getValueWithDefault(result, "answer", ""));
    std::erase_if(letters, [](char character) { return character < 'A' || character > 'Z'; });
    if (!letters.empty() && Game::instance) {
        Game::instance->createCheatLetters(letters);
    }
}

} // namespace

DESCRIBE(DevPanel) {
    FIELDS(log, devPasswordInput, playerIdInput, soundInput, playerIdPicker, friendPicker);
    FIELDS(unlockDevButton, lockDevButton, devOnlyObjects, content);
    HANDLERS(hide, enterDevPassword, lockDev, addCoins, addHints, addBooks, resetPlayer, refreshGame);
    HANDLERS(resetWordGuessDailyChallenge, showPlayerPicker, playAsFriendTouched);
    HANDLERS(showRatingDialog, clearRatingDialogPrefs, clearMOTDViewInfo, showPossibleWords, createTiles);
    HANDLERS(showLog, hideLog, playSound, logWarning, logError);
}

bool DevPanel::isAllowed() {
    return PlayerData::isBetaTester();
}

bool DevPanel::isShowing() {
    // Only the panel's own state counts, so it is showing even while an alert has its content
    // hidden.
    return Main::instance && Main::instance->devPanel->isActive();
}

void DevPanel::show() {
    // The flag is static, so an unlock outlasts hiding the panel and holds until lockDev or the
    // end of the run.
    Common::setActive(devOnlyObjects, didUnlockDevObjects);
    unlockDevButton->setActive(!didUnlockDevObjects);
    lockDevButton->setActive(didUnlockDevObjects);
    setActive(true);
}

void DevPanel::hide() {
    setActive(false);
}

void DevPanel::update() {
    // The content is hidden rather than the panel itself, which has to stay active for this update
    // to bring the content back.
    content->setActive(!refusal);
}

void DevPanel::refuse(std::string message) {
    AlertDialog::showAlert(std::move(message), "Nope");
    // Read straight after the alert opens, while that is the current dialog.
    refusal = Dialog::currentDialog();
}

void DevPanel::enterDevPassword() {
    const auto password = Platform::service<Configuration>().setting(Configuration::DEVELOPER_PASSWORD);
    // A missing or empty setting matches nothing, so an empty field can't unlock the controls.
    if (password && !password->empty() && devPasswordInput->text() == *password) {
        didUnlockDevObjects = true;
        devPasswordInput->setTextWithoutNotify("");
        show();
    }
}

void DevPanel::lockDev() {
    didUnlockDevObjects = false;
    show();
}

void DevPanel::grant(PlayerStat currency, int amount) {
    PlayerData::addCurrency(currency, amount, "dev panel");
    hide();
}

void DevPanel::addCoins() {
    grant(PlayerStat::coins, COIN_GRANT);
}

void DevPanel::addHints() {
    grant(PlayerStat::hints, HINT_GRANT);
}

void DevPanel::addBooks() {
    grant(PlayerStat::books, BOOK_GRANT);
}

void DevPanel::resetPlayer() {
    PlayerData::clearAndResetGame();
    hide();
}

void DevPanel::refreshGame() {
    if (Game::isInProgress) {
        refuse("Can't refresh while game is in progress.");
    } else {
        Main::refreshGame();
        hide();
    }
}

void DevPanel::resetWordGuessDailyChallenge() {
    // Two records are reset: the server's, by a call whose reply isn't awaited, and the date that
    // PlayerData holds.
    APIManager::call("resetDailyBonus", {}, {{"gameType", "word_guess"}});
    PlayerData::setLastDailyChallengeDate("");
    hide();
}

void DevPanel::showPicker(DevPanelPicker& picker) {
    if (Game::isInProgress) {
        refuse("Can't switch players while a game is in progress.");
    } else {
        picker.show();
    }
}

void DevPanel::showPlayerPicker() {
    showPicker(*playerIdPicker);
}

void DevPanel::playAsFriendTouched() {
    showPicker(*friendPicker);
}

// The id is taken by value because hiding the pickers destroys their buttons, among them the one
// whose own id was passed in.
void DevPanel::pickPlayerId(std::string playerId) {
    playerIdPicker->hide();
    friendPicker->hide();
    hide();
    // The new player must be in place before the rest. Then the former one's inbox is dropped, the
    // counters, which watch nothing, are told to recount, and the game loads again.
    PlayerData::switchToPlayer(std::move(playerId));
    InboxData::clear();
    TopCommon::refreshAllCounters();
    Main::refreshGame();
}

void DevPanel::showRatingDialog() {
    RatingDialog::showDialog({}, true);
    hide();
}

void DevPanel::clearRatingDialogPrefs() {
    RatingDialog::clearPrefs();
    hide();
}

void DevPanel::clearMOTDViewInfo() {
    for (const MOTDInfoPtr& message : MOTDInfo::all) {
        message->clearMarkAsShown();
    }
    // Saved once, after the marks of all the messages have been cleared.
    Platform::preferences().save();
}

void DevPanel::showPossibleWords() {
    // Hidden first because the panel would lie over the alert.
    hide();
    if (!Game::isInProgress) {
        return;
    }
    const auto& words = Game::instance->possibleWords;
    std::string lines;
    // With twelve words the first ten are listed, in the list's own order; with four, all four
    // are.
    for (std::size_t i = 0; i < std::min(words.size(), POSSIBLE_WORDS_SHOWN); ++i) {
        lines += words[i].word + '\n';
    }
    // Trimming takes off the newline that follows the last word.
    AlertDialog::showAlert(Common::trim(lines), "Possible Words");
}

void DevPanel::createTiles() {
    if (Game::instance) {
        hide();
        InputDialog::show("What letters do you want? Only the first 8 will be used if you type more than that.",
                          "What letters?", "", &dealTypedLetters);
    }
}

void DevPanel::showLog() {
    log->setActive(true);
}

void DevPanel::hideLog() {
    log->setActive(false);
}

void DevPanel::playSound() {
    Sound::play(soundInput->text());
}

void DevPanel::logWarning() {
    Log::warning("This is a test warning.");
}

void DevPanel::logError() {
    Log::error("This is a test error.");
}

} // namespace brackwell
