/*
 * Keeps the menu's picture in step with the tutorial, the open dialogs and the date of the daily
 * game. One method swaps the buttons for a notice and back, while the refresh methods switch
 * single buttons and pictures from the player's stored state. The update on each frame calls them
 * again when that date changes, and decides when the library's pictures may be prepared. The
 * handlers for the name and the picture store a change on the device first and then send it,
 * without listening for an answer.
 */
#include "shell/menu/MainMenu.h"

#include "common/text/Text.h"
#include "engine/core/Time.h"
#include "engine/mesh/MeshPreparer.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "library/LibraryViewUI.h"
#include "online/api/APIManager.h"
#include "online/api/Url.h"
#include "online/player/Friend.h"
#include "online/player/PlayerData.h"
#include "platform/Platform.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/mascot/PipkinDialog.h"
#include "presentation/sound/Sound.h"
#include "shell/Loading.h"
#include "shell/TopCommon.h"
#include "shell/flyers/IconFlyer.h"
#include "social/account/SocialButtons.h"
#include "social/profile/AvatarPickerDialog.h"
#include "social/settings/SettingsDialog.h"
#include "social/widgets/BadgesScoller.h"
#include "social/widgets/FriendAvatar.h"
#include "tutorial/LessonProgress.h"
#include "wordguess/WordGuess.h"

namespace brackwell {
namespace {

// Shown only without a network. Otherwise the web page opens, so a change of policy concerns both
// texts.
constexpr const char* PRIVACY_POLICY =
    "Brackwell doesn't collect any private information about its users. When you connect with Facebook or Apple, we "
    "are only getting your game-specific Facebook or Apple ID to link it to your Quillory player ID.\n\nIf you create "
    "a Quillory login, then we collect your e-mail only to be used to recover your account in case you forget the "
    "password. Your e-mail address is not shared with anyone.\n\nYour game-specific (anonymous) Facebook or Apple ID "
    "is stored in our database for future logins, so our system can find your Quillory account.";

// Time for the menu's own first pictures to be drawn.
constexpr float IDLE_SECONDS_BEFORE_PREPARING = 1;

} // namespace

DESCRIBE(MainMenu) {
    FIELDS(topCommon, pipkin, home, playerNameAvatarBox, playerNameInput, friendAvatar, badgesScroller, playButton);
    FIELDS(ftueElements, ftueCheckmarks, wordGuessButtonLabels, dailyBonusButton, wordGuessButton, ftueWordGuessButton);
    FIELDS(reportingResults, updateAvailableButton, updateRequiredMessage, signedOutMessage, createNewPlayerButton);
    FIELDS(libraryView, gameDownMessage, gameDownLabel, gameDownIcon, noConnectionSprite, maintenanceSprite,
           gameDownButtons, libraryPreparer);
    HANDLERS(startGameClicked, playerNameChanged, settingsClicked, updateClicked, visitClicked, privacyPolicyClicked);
    HANDLERS(dailyBonusGameClicked, offlineWordGuessClicked);
    HANDLERS(offlineGameClicked, retryConnectionClicked, createNewPlayerClicked, signInClicked, avatarClicked);
}

// The flag is static, so the name, the picture and the saved game are read once in a run. Later
// calls only bring back the buttons, the top bar and the music.
void MainMenu::show() {
    instance = this;
    setActive(true);
    if (!didFirstShow) {
        didFirstShow = true;
        playerNameInput->setTextWithoutNotify(PlayerData::name());
        setAvatarIcon();
        // This only loads the saved game. It is continued at the end of the start-up, or when the
        // server can't be reached.
        checkContinueGame();
    }
    showNotice(nullptr);
    SocialButtons::setCurrentStatus();
    Sound::play("Main Menu Music");
}

void MainMenu::hide() {
    // Comes first, so that no icon is still on its way when the menu goes inactive.
    IconFlyer::cleanupAllFlyingIcons();
    libraryView->hide();
    setActive(false);
}

// Null equals none of the three, so all notices go off, and the buttons and the top bar come on. A
// node other than these three would leave the menu with neither a notice nor buttons.
void MainMenu::showNotice(Node* notice) {
    for (Node* each : {gameDownMessage.get(), signedOutMessage.get(), updateRequiredMessage.get()}) {
        each->setActive(each == notice);
    }
    home->setActive(!notice);
    topCommon->setActive(!notice);
    if (notice) {
        libraryView->hide();
    }
}

void MainMenu::awake() {
    node().setAmbientHold(&ambientHold);
}

void MainMenu::onDestroy() {
    // The node was given a pointer to a member of this component, so it must let go before that
    // member is destroyed.
    node().setAmbientHold(nullptr);
}

// From the moment a dialog starts to come in until the last has gone.
bool MainMenu::isUnderDialog() {
    return Dialog::isShowing();
}

void MainMenu::update() {
    // There is only one Pipkin, so he leaves the sill when he steps forward to speak.
    const float fade = Time::deltaTime() / Dialog::ANIM_IN_OUT_TIME;
    // A whole fade lasts as long as a dialog's own animation: with frames of a tenth of that time,
    // he is gone after ten. The clamp holds the value at either end.
    pipkin->alpha = std::clamp(pipkin->alpha + (Dialog::findOpen<PipkinDialog>() ? -fade : fade), 0.f, 1.f);

    // The free daily game opens again at midnight.
    if (WordGuess::dailyBonusClientDate() != lastPlayDailyBonusClientDate) {
        // The remembered date starts empty, so the first update that finds a date refreshes the
        // buttons too.
        refreshButtons();
    }

    const bool isIdle = !Dialog::isShowing() && !Loading::isVisible() && !libraryView->isActive();
    // Anything that covers the menu sets the count back to zero: after 0.9 seconds and a dialog, a
    // full second has to pass again.
    idleSeconds = isIdle ? idleSeconds + Time::deltaTime() : 0;
    // Written on every update, so a permission given from elsewhere lasts no longer than until the
    // next one.
    libraryPreparer->mayPrepare = idleSeconds >= IDLE_SECONDS_BEFORE_PREPARING;
}

void MainMenu::refreshButtons() {
    refreshDailyBonusButtons();
    const bool isTutorialFinished = LessonProgress::isFinished();
    ftueElements->setActive(!isTutorialFinished);
    playerNameAvatarBox->setActive(isTutorialFinished);
    playButton->setActive(isTutorialFinished);
    int lesson = 0;
    for (const Ref<Node>& checkmark : ftueCheckmarks) {
        // Ticks the lessons before the current one: at number 2 the first gets its mark (1 < 2)
        // and the second doesn't (2 < 2).
        checkmark->setActive(++lesson < PlayerData::ftueNumber());
    }
    SocialButtons::setCurrentStatus();
    // Marks the buttons as right for this date. Without it, update() would refresh them on every
    // frame.
    lastPlayDailyBonusClientDate = WordGuess::dailyBonusClientDate();
}

// Exactly one of the three buttons is active: the tutorial's own until the lessons are finished,
// then one of the other two, by whether the free game is open.
void MainMenu::refreshDailyBonusButtons() {
    const bool isOpen = WordGuess::isDailyBonusAvailable();
    const bool isTutorialFinished = LessonProgress::isFinished();
    for (const Ref<Label>& label : wordGuessButtonLabels) {
        label->setText(isOpen ? "Free Daily\nWord Guess Challenge" : "Word Guess Challenge");
    }
    dailyBonusButton->setActive(isTutorialFinished && isOpen);
    wordGuessButton->setActive(isTutorialFinished && !isOpen);
    ftueWordGuessButton->setActive(!isTutorialFinished);
}

void MainMenu::refreshBadges() {
    if (Friend::currentPlayer) {
        badgesScroller->init(Friend::currentPlayer);
    }
}

// Without a current player the picture stays as it is. The start-up calls this again once its
// reply has been applied.
void MainMenu::setAvatarIcon() {
    if (Friend::currentPlayer) {
        friendAvatar->init(Friend::currentPlayer);
    }
}

void MainMenu::avatarClicked() {
    AvatarPickerDialog::show([](const Dictionary& result) {
        // A result without an index falls back to the present one, so nothing is stored or sent.
        const int index = DictionaryExt::getValueWithDefault(result, "avatarIndex", PlayerData::avatarIndex);
        if (index != PlayerData::avatarIndex) {
            PlayerData::setAvatarIndex(index);
            APIManager::call("updatePlayerAvatar", {}, {{"avatarIndex", index}});
        }
    });
}

void MainMenu::playerNameChanged(std::string text) {
    // Spaces around an unchanged name don't count as a change: " Ann " for a stored "Ann" sends
    // nothing.
    if (Common::trim(text) != PlayerData::name()) {
        PlayerData::setName(text);
        APIManager::call("updatePlayerName", {}, {{"name", text}});
    }
}

void MainMenu::settingsClicked() {
    SettingsDialog::show();
}

void MainMenu::updateClicked() {
    Url::open(Url::GOOGLE_STORE);
}

void MainMenu::visitClicked() {
    Url::open(Url::FACEBOOK);
}

void MainMenu::privacyPolicyClicked() {
    if (Platform::isNetworkReachable()) {
        Url::open(Url::PRIVACY_POLICY);
    } else {
        AlertDialog::showAlert(PRIVACY_POLICY, "Privacy Policy");
    }
}

} // namespace brackwell
