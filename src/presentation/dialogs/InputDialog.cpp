/*
 * Queues a stacked dialog with its texts as named arguments, and init() copies them into the
 * labels and the field. OK writes the entry back into those arguments, while the close button
 * leaves them untouched.
 */
#include "presentation/dialogs/InputDialog.h"

#include "common/text/Text.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/ui/TextField.h"
#include "presentation/dialogs/Dialog.h"

namespace brackwell {

DESCRIBE(InputDialog) {
    BASE(DialogScript);
    FIELDS(titleLabel, messageLabel, inputField);
    HANDLERS(okClicked, closeClicked);
}

void InputDialog::show(std::string message, std::string title, std::string defaultValue, DialogCallback callback) {
    Dialog::addToQueue("Input Dialog",
                       {{"message", message}, {"title", title}, {"defaultValue", defaultValue}, {"stack", true}},
                       std::move(callback));
}

void InputDialog::init() {
    titleLabel->setText(arg("title", ""));
    messageLabel->setText(arg("message", ""));
    inputField->setTextWithoutNotify(arg("defaultValue", ""));
}

void InputDialog::okClicked() {
    // Stored before close(), so the arguments already hold it when the dialog ends. An entry of
    // blanks gives an empty answer, not a missing one.
    args["answer"] = Common::trim(inputField->text());
    close();
}

void InputDialog::closeClicked() {
    close();
}

} // namespace brackwell
