/*
 * Queues a stacked busy dialog and returns a handle to it, through which the caller closes it
 * later.
 */
#include "presentation/dialogs/PleaseWaitDialog.h"

#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "presentation/dialogs/Dialog.h"

namespace brackwell {

DESCRIBE(PleaseWaitDialog) {
    BASE(DialogScript);
    FIELDS(messageLabel);
}

void PleaseWaitDialog::Handle::close() const {
    if (dialog) {
        dialog->close();
    }
}

PleaseWaitDialog::Handle PleaseWaitDialog::show(std::string message) {
    Dialog::addToQueue("Please Wait Dialog", {{"message", std::move(message)}, {"stack", true}});
    // The cast gives null when the current dialog is of another type, and close() on such a handle
    // does nothing.
    return Handle(dynamic_cast<PleaseWaitDialog*>(Dialog::currentDialog()));
}

void PleaseWaitDialog::init() {
    messageLabel->setText(arg("message", ""));
}

} // namespace brackwell
