/*
 * Walks through a series of pages in one dialog. The show functions pack the pages into the
 * dialog's arguments, init reads them back under the same key, and each call to showNextData opens
 * the page at dataIndex and moves the index on, or closes the dialog when none is left. Taps count
 * once waitTimer has run out; a name page ignores them and turns through nameOkClicked instead.
 */
#include "presentation/mascot/PipkinDialog.h"

#include "common/scene/SceneObjects.h"
#include "common/text/Text.h"
#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/ui/TextField.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/sound/Sound.h"

namespace brackwell {
namespace {

// Both delays count from the start of the approval animation and end before APPROVAL_SECONDS hides
// it.
constexpr float STAMP_LANDS_SECONDS = 0.333f;
constexpr float CARD_LEAVES_SECONDS = 1.6f;
constexpr float APPROVAL_SECONDS = 2;

} // namespace

DESCRIBE(PipkinDialog) {
    BASE(DialogScript);
    FIELDS(label, nameInputBox, nameInput, nameOkButton, applicationApprovedAnim, applicantLabel, touchToContinueArea,
           continuePrompt);
    HANDLERS(playerNameChanged, touchedToContinue, nameOkClicked);
}

void PipkinDialog::show(std::vector<Data> dataList, DialogCallback callback) {
    Dialog::addToQueue("Pipkin Dialog",
                       {{"stack", true},
                        {"dataList", std::move(dataList)},
                        {"playDialogOpenSound", false},
                        {"playDialogCloseSound", false}},
                       std::move(callback));
}

void PipkinDialog::show(std::string text, std::string soundName, DialogCallback callback, bool showNameInput) {
    show(std::vector{Data{std::move(text), std::move(soundName), showNameInput}}, std::move(callback));
}

void PipkinDialog::init() {
    dataList = arg("dataList", std::vector<Data>());
    showNextData(false);
}

void PipkinDialog::showNextData(bool playSound) {
    if (playSound) {
        Sound::play("Show Next Pipkin Message");
    }
    // An empty dataList closes at once. With two pages, init opens page 0, a tap opens page 1, and
    // the next call finds dataIndex 2 and closes.
    if (dataIndex >= dataList.size()) {
        close();
        return;
    }
    const Data& page = dataList[dataIndex++];
    // The player chooses the name, so it is escaped to keep it from being read as rich text
    // markup.
    label->setText(Strings::replaceAll(page.text, "{player_name}", RichText::escape(playerName())));
    if (!page.soundName.empty()) {
        Sound::play(page.soundName);
    }

    showNameInput = page.showNameInput;
    nameInputBox->setActive(showNameInput);
    nameOkButton->setActive(false);
    if (showNameInput) {
        nameInput->setInteractable(true);
        nameInput->setTextWithoutNotify(playerName());
        // The field was set without notifying, so the button has to be matched to its text by
        // hand.
        playerNameChanged(nameInput->text());
    }
    touchToContinueArea->setActive(false);
    continuePrompt->setActive(false);
    waitTimer.reset();
}

void PipkinDialog::update() {
    if (waitTimer.isExpired()) {
        touchToContinueArea->setActive(true);
        continuePrompt->setActive(!showNameInput);
    }
}

void PipkinDialog::playerNameChanged(const std::string& newValue) {
    nameOkButton->setActive(!Common::trim(newValue).empty());
}

void PipkinDialog::touchedToContinue() {
    if (waitTimer.isExpired() && !showNameInput && !isClosing) {
        showNextData(true);
    }
}

Task<> PipkinDialog::nameOkClicked() {
    // Return in the field comes here too, and only counts while the button shows.
    if (!nameOkButton->isActive()) {
        co_return;
    }
    const std::string name = Common::trim(nameInput->text());
    nameInput->setInteractable(false);
    // Hiding the button also makes the check above drop a second Return during the wait. Taps stay
    // ignored too, as showNameInput is still true.
    nameOkButton->setActive(false);
    playerNameEntered(name);

    applicantLabel->setLiteralText(name);
    applicationApprovedAnim->setActive(true);
    applicationApprovedAnim->play("Approved");
    Sound::play("Application Swoosh");
    Sound::playDelayed("Application Stamp Boom", STAMP_LANDS_SECONDS);
    Sound::playDelayed("Application Swoosh", CARD_LEAVES_SECONDS);

    co_await Common::delaySeconds(APPROVAL_SECONDS);
    applicationApprovedAnim->setActive(false);
    showNextData(true);
}

} // namespace brackwell
