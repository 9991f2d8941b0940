/*
 * Checks that a name and a password were given and hands them to the sign-in functions, or leads
 * on to the recovery form. Only emptiness is tested here, without the minimum lengths of the forms
 * that create or change a login.
 */
#include "social/account/QYSignInDialog.h"

#include "common/text/Text.h"
#include "engine/templates/Describe.h"
#include "engine/ui/TextField.h"
#include "online/signin/QYSignInFunctions.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/dialogs/Dialog.h"
#include "social/account/QYForgotPasswordDialog.h"

namespace brackwell {

DESCRIBE(QYSignInDialog) {
    BASE(DialogScript);
    FIELDS(nameInput, pwInput);
    HANDLERS(connectClicked, forgotPasswordClicked, closeClicked);
}

void QYSignInDialog::showDialog() {
    Dialog::addToQueue("QY Sign In Dialog", {{"stack", true}});
}

void QYSignInDialog::connectClicked() {
    // A name of nothing but spaces becomes empty and is refused. The password is passed on exactly
    // as typed.
    const std::string name = Common::trim(nameInput->text());
    if (name.empty()) {
        AlertDialog::showAlert("Please provide a login name.");
    } else if (pwInput->text().empty()) {
        AlertDialog::showAlert("Please provide a password.");
    } else {
        QYSignInFunctions::login(name, pwInput->text());
    }
}

void QYSignInDialog::forgotPasswordClicked() {
    QYForgotPasswordDialog::showDialog();
}

void QYSignInDialog::closeClicked() {
    close();
}

} // namespace brackwell
