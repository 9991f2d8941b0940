/*
 * Queues the sign-up form and handles the reply to its request: one that passes validation
 * refreshes the menu buttons and closes all dialogs, otherwise neither step is taken. The callback
 * returns true either way.
 */
#include "social/account/QYSignUpDialog.h"

#include "engine/templates/Describe.h"
#include "online/Screens.h"
#include "online/signin/QYSignInFunctions.h"
#include "presentation/dialogs/Dialog.h"

namespace brackwell {

DESCRIBE(QYSignUpDialog) {
    BASE(QYLoginInfoDialog);
}

void QYSignUpDialog::showDialog() {
    Dialog::addToQueue("QY Sign Up Dialog", {{"stack", true}});
}

bool QYSignUpDialog::createLoginCallback(const std::string& request, const JSON& reply, bool success) {
    if (QYSignInFunctions::validateCallback(request, reply, success)) {
        Screens::refreshMenuButtons();
        Dialog::killAllDialogs();
    }
    return true;
}

} // namespace brackwell
