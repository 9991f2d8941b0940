/*
 * Opens the recovery form and, once the inherited check accepts the address, passes it to the
 * sign-in functions.
 */
#include "social/account/QYForgotPasswordDialog.h"

#include "engine/templates/Describe.h"
#include "online/signin/QYSignInFunctions.h"
#include "presentation/dialogs/Dialog.h"

namespace brackwell {

DESCRIBE(QYForgotPasswordDialog) {
    BASE(QYLoginInfoDialog);
}

void QYForgotPasswordDialog::showDialog() {
    Dialog::addToQueue("QY Forgot Password Dialog", {{"stack", true}});
}

// Replaces the base version, so no name or password is checked here.
void QYForgotPasswordDialog::submitClicked() {
    if (std::string email; validateEmail(email)) {
        QYSignInFunctions::recoverPassword(email);
    }
}

} // namespace brackwell
