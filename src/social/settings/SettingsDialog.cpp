/*
 * Loads the current settings into the controls and writes each change straight back to the sound
 * groups, the game or the preferences, so closing has nothing left to save. The graver actions go
 * through yes/no alerts whose answers return to the private methods here. Deleting the account
 * takes two such answers before the server is called, and the local player is cleared only once
 * the server has agreed. That agreement can arrive through the call's own callback or, later,
 * through the listener set up at start-up.
 */
#include "social/settings/SettingsDialog.h"

#include "common/math/Numbers.h"
#include "common/text/Formatting.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/Game.h"
#include "game/board/BlockGrid.h"
#include "online/api/APIManager.h"
#include "online/api/UnsettledCalls.h"
#include "online/api/Url.h"
#include "online/player/PlayerData.h"
#include "online/player/Settings.h"
#include "platform/Platform.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/sound/Sound.h"
#include "shell/Main.h"
#include "shell/menu/MainMenu.h"
#include "social/account/SocialButtons.h"
#include "social/settings/ColorBlindDialog.h"
#include "tutorial/LessonProgress.h"

#include <fmt/core.h>

namespace brackwell {

namespace {

constexpr const char* DELETE_TITLE = "Delete Player?";

// The pattern filled with the player's name, or nothing for a player without one.
std::string namePart(fmt::format_string<std::string> pattern) {
    // The name is escaped because it ends up in an alert that reads markup. For a player called
    // Ann the pattern " of {0}'s" gives "all of Ann's progress", and without a name the sentence
    // closes up to "all progress".
    return PlayerData::name().empty() ? "" : fmt::format(pattern, RichText::escape(PlayerData::name()));
}

// Shared by the call and by the listener for late answers, which must name the same command to
// hear of it.
constexpr const char* DELETE_COMMAND = "deletePlayer";

bool deletePlayerCallback(const std::string& /*request*/, const JSON& reply, bool success) {
    // A call can succeed and still carry a refusal, so an account counts as deleted only when
    // failedReason is empty too. Any other outcome leaves the local player untouched.
    if (success && reply.getValue("failedReason", "").empty()) {
        PlayerData::clearAndResetGame();
    } else {
        AlertDialog::showAlert("Failed to delete your account.\nPlease try again.", "Error");
    }
    return true;
}

} // namespace

DESCRIBE(SettingsDialog) {
    BASE(DialogScript);
    FIELDS(hintSecondsLabel, hintSlider, soundsSlider, musicSlider, pipkinSlider, animateFreesToggle);
    FIELDS(versionLabel, playerIdLabel, resetTutorialButton, deletePlayerButton, unavailableBox);
    HANDLERS(onChangeSoundsSlider, onPointerUpSoundsSlider, onChangeMusicSlider, onChangePipkinSlider);
    HANDLERS(onPointerUpPipkinSlider, onChangeHintSlider, onChangeAnimateFrees, resetTutorialClicked);
    HANDLERS(colorBlindClicked, deletePlayerClicked, privacyPolicyClicked, closeClicked);
}

void SettingsDialog::show(DialogCallback callback) {
    Dialog::addToQueue("Settings Dialog", {}, std::move(callback));
}

void SettingsDialog::listenForLateDeletions() {
    // Unlike the direct callback, this stays silent when the deletion was refused, as the player
    // may long since be doing something else.
    UnsettledCalls::hearLateAnswers(DELETE_COMMAND, [](const JSON& reply) {
        // At start-up the server hands a device whose player is gone a new one.
        if (MainMenu::didGetStartupData && reply.getValue("failedReason", "").empty()) {
            PlayerData::clearAndResetGame();
        }
    });
}

void SettingsDialog::init() {
    // The values are set without notifying, or opening the dialog would run the change handlers,
    // which write settings and play the toggle's sound.
    soundsSlider->setValueWithoutNotify(Sound::getGroupVolume(Sound::VolumeGroup::SOUNDS));
    musicSlider->setValueWithoutNotify(Sound::getGroupVolume(Sound::VolumeGroup::MUSIC));
    pipkinSlider->setValueWithoutNotify(Sound::getGroupVolume(Sound::VolumeGroup::AMBIENCE));
    animateFreesToggle->setIsOnWithoutNotify(Settings::doAnimateFrees());
    // The maximum comes before the value, so that the slider's range already covers the stored
    // delay when it is placed.
    hintSlider->setMaxValue(Game::SWAP_HINT_DELAY_MAX);
    hintSlider->setValueWithoutNotify(static_cast<float>(Game::swapHintDelaySeconds));
    refreshSecondsLabel();

    versionLabel->setText(fmt::format("v{0}", Platform::appVersion()));
    playerIdLabel->setLiteralText(PlayerData::playerId);
    // Read once, as the dialog opens: the box stands in for both account buttons during a game,
    // and exactly one of the two sides is visible.
    const bool isPlaying = Main::isAnyGameInProgress();
    unavailableBox->setActive(isPlaying);
    resetTutorialButton->setActive(!isPlaying);
    deletePlayerButton->setActive(!isPlaying);
    SocialButtons::setCurrentStatus();
}

void SettingsDialog::refreshSecondsLabel() {
    // Zero seconds means that the hint is off. The label reads the game's value and not the
    // slider's, so the value must be updated before this is called.
    const int seconds = Game::swapHintDelaySeconds;
    hintSecondsLabel->setText(seconds == 0 ? "Off"
                                           : fmt::format("<mspace=30>{0} </mspace>Sec", Common::formatNumber(seconds)));
}

void SettingsDialog::onChangeSoundsSlider(float value) {
    Sound::setGroupVolume(Sound::VolumeGroup::SOUNDS, value);
}

// The sample plays on release, at the volume that the drag has already set, rather than at every
// step of the drag.
void SettingsDialog::onPointerUpSoundsSlider() {
    Sound::play("Sounds Volume Changed");
}

void SettingsDialog::onChangeMusicSlider(float value) {
    Sound::setGroupVolume(Sound::VolumeGroup::MUSIC, value);
}

void SettingsDialog::onChangePipkinSlider(float value) {
    Sound::setGroupVolume(Sound::VolumeGroup::AMBIENCE, value);
}

void SettingsDialog::onPointerUpPipkinSlider() {
    Sound::play("Pipkin Volume Changed");
}

void SettingsDialog::onChangeHintSlider(float value) {
    // The slider may rest between whole seconds, but the game keeps whole ones: 4.7 is stored and
    // shown as 5.
    Game::swapHintDelaySeconds = Common::roundToInt(value);
    Platform::preferences().setInt("hintDelaySeconds", Game::swapHintDelaySeconds);
    refreshSecondsLabel();
}

void SettingsDialog::onChangeAnimateFrees(bool isOn) {
    Settings::setDoAnimateFrees(isOn);
    Common::playToggleSound(isOn);
    // The dialog also opens outside a game, when there is no grid to reset. The new setting is
    // stored first, so that the reset animations can follow it.
    if (Game::instance) {
        Game::instance->grid->resetFreeAnimations();
    }
}

void SettingsDialog::colorBlindClicked() {
    ColorBlindDialog::showDialog();
}

void SettingsDialog::resetTutorialClicked() {
    AlertDialog::showYesNo("Are you sure you want to reset the tutorial? This will require you to complete the "
                           "tutorial before starting new games.",
                           "Reset Tutorial?", {this, &SettingsDialog::resetTutorialAnswered});
}

void SettingsDialog::resetTutorialAnswered(const Dictionary& result) {
    if (!AlertDialog::isYes(result)) {
        return;
    }
    // The progress is put back to its first step and the intro marked as not done before the intro
    // starts. The dialog closes first, so that it does not lie over the intro.
    PlayerData::setFtueNumber(1);
    PlayerData::updatePlayerFtueNumber();
    LessonProgress::setDidIntro(false);
    close();
    MainMenu::startIntro();
}

void SettingsDialog::deletePlayerClicked() {
    AlertDialog::showYesNo(fmt::format("If you delete your account{0}, you won't be able to play <nobr>Quillory</nobr> "
                                       "unless you create a new account.\n\nWould you like to proceed?</nobr>",
                                       namePart(" (\"{0}\")")),
                           DELETE_TITLE, {this, &SettingsDialog::firstDeleteAnswered});
}

// The first yes only leads to a second, sterner question; any other answer ends the matter with
// nothing changed.
void SettingsDialog::firstDeleteAnswered(const Dictionary& result) {
    if (AlertDialog::isYes(result)) {
        AlertDialog::showYesNo(
            fmt::format("Deleting your account is only necessary if you are absolutely sure that you want to lose "
                        "all{0} progress.\n\nThis action cannot be reversed.\n\nAre you really sure you want to delete "
                        "this <nobr>Quillory account?</nobr>",
                        namePart(" of {0}'s")),
            DELETE_TITLE, {this, &SettingsDialog::secondDeleteAnswered});
    }
}

void SettingsDialog::secondDeleteAnswered(const Dictionary& result) {
    if (AlertDialog::isYes(result)) {
        // The dialog is closed before the answer comes, which is why the callback is a free
        // function that needs nothing from this object.
        close();
        APIManager::call(DELETE_COMMAND, &deletePlayerCallback);
    }
}

void SettingsDialog::privacyPolicyClicked() {
    Url::open(Url::PRIVACY_POLICY);
}

void SettingsDialog::closeClicked() {
    close();
}

} // namespace brackwell
