/*
 * Asks the player a question or tells them something through the dialog queue. The static
 * operations pack the texts and the kind of alert into the arguments, and init() unpacks them once
 * the template is built. A click or key writes "answer" into those same arguments and closes the
 * dialog, and the callback then reads it with isYes().
 */
#include "presentation/dialogs/AlertDialog.h"

#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "presentation/dialogs/Dialog.h"

#include <algorithm>

namespace brackwell {
namespace {

constexpr float MAX_TEXT_HEIGHT = 1500;
constexpr float FONT_SIZE_STEP = 2;
constexpr float HEIGHT_BESIDE_TEXT = 300;

} // namespace

DESCRIBE(AlertDialog) {
    BASE(DialogScript);
    FIELDS(okButton, yesButton, noButton, titleLabel, messageLabel, titleRibbon, screenMargin);
    HANDLERS(clickYes, clickNo);
}

void AlertDialog::showAlert(std::string message, std::string title, DialogCallback callback, Dictionary args,
                            bool doStack) {
    showAlert(std::move(message), std::move(title), std::move(callback), true, std::move(args), doStack);
}

void AlertDialog::showYesNo(std::string message, std::string title, DialogCallback callback, Dictionary args,
                            bool doStack) {
    showAlert(std::move(message), std::move(title), std::move(callback), false, std::move(args), doStack);
}

void AlertDialog::showAlert(std::string message, std::string title, DialogCallback callback, bool isAlert,
                            Dictionary args, bool doStack) {
    // These four keys replace any of the same name from the caller. Other entries travel along
    // untouched and reach the callback.
    args["stack"] = doStack;
    args["message"] = std::move(message);
    args["title"] = std::move(title);
    args["isAlert"] = isAlert;
    Dialog::addToQueue("Alert Dialog", std::move(args), std::move(callback));
}

bool AlertDialog::isYes(const Dictionary& result) {
    // A dialog that was closed without a click or key has no answer, which counts as no.
    return DictionaryExt::getValueWithDefault(result, "answer", "") == "yes";
}

void AlertDialog::init() {
    const bool isAlert = arg("isAlert", false);
    okButton->setActive(isAlert);
    yesButton->setActive(!isAlert);
    noButton->setActive(!isAlert);
    titleLabel->setText(arg("title", ""));
    titleRibbon->setActive(!titleLabel->text().empty());
    messageLabel->setText(arg("message", ""));
    fitMessage();
}

// A squat screen has less room than the usual limit, and the buttons must stay on it.
void AlertDialog::fitMessage() {
    // On a canvas 1200 high with a margin of 100, the text gets 1200 - 300 - 100 = 800 instead of
    // 1500.
    const float limit = std::min(MAX_TEXT_HEIGHT, Canvas::size().y - HEIGHT_BESIDE_TEXT - screenMargin);
    // Measured anew at each call, because the height depends on the font size that the loop
    // changes.
    const auto textHeight = [this] { return messageLabel->preferredSize(messageLabel->node().size().x).y; };
    float& fontSize = messageLabel->format.fontSize;
    // The size must stay above zero, so shrinking ends at 2 or less even if the text is still too
    // tall: 7 goes to 5, 3 and 1, then stops.
    while (textHeight() > limit && fontSize > FONT_SIZE_STEP) {
        fontSize -= FONT_SIZE_STEP;
    }
    node().setSizeDelta({node().sizeDelta().x, textHeight() + HEIGHT_BESIDE_TEXT});
}

// The press is taken, so that it doesn't also answer the alert that comes out from under this one.
void AlertDialog::update() {
    // A dialog leaves the stack as soon as it starts to close, so this also stops a second answer
    // during the closing animation.
    if (Dialog::stackTop() != this) {
        return;
    }
    if (Input::takeKeyPress(Key::RETURN) || Input::takeKeyPress(Key::KEYPAD_ENTER)) {
        clickYes();
    } else if (Input::takeKeyPress(Key::ESCAPE)) {
        // Escape answers "no" even when only the OK button shows.
        clickNo();
    }
}

void AlertDialog::clickYes() {
    // Written before closing, since a dialog without animation runs its callback within close().
    args["answer"] = "yes";
    close();
}

void AlertDialog::clickNo() {
    args["answer"] = "no";
    close();
}

} // namespace brackwell
