/*
 * Validates the login fields in turn and shows an alert for the first one that fails, so the
 * player sees one problem at a time. When they all pass, the fields go out under the template's
 * command, with a wait dialog that closes before the subclass's callback runs.
 */
#include "social/account/QYLoginInfoDialog.h"

#include "common/text/Text.h"
#include "engine/templates/Describe.h"
#include "engine/ui/TextField.h"
#include "online/signin/BusyReply.h"
#include "presentation/dialogs/AlertDialog.h"

#include <fmt/core.h>

namespace brackwell {

DESCRIBE(QYLoginInfoDialog) {
    BASE(DialogScript);
    FIELDS(nameInput, pwInput, pwVerifyInput, emailInput);
    FIELDS(apiCommand, pleaseWaitMessage, invalidEmailMessage, requirePassord);
    HANDLERS(submitClicked, closeClicked);
}

void QYLoginInfoDialog::submitClicked() {
    // The name is measured and sent without its outer spaces: two letters padded with blanks still
    // count as 2, under the minimum of 3.
    const std::string name = Common::trim(nameInput->text());
    if (Common::characterCount(name) < MIN_NAME_CHARACTERS) {
        AlertDialog::showAlert(fmt::format("Your login name must be at least {0} characters.", MIN_NAME_CHARACTERS),
                               "Invalid Login Name");
        return;
    }
    // The password is checked first, and a failure there skips the e-mail check and its alert.
    if (std::string email; validatePassword() && validateEmail(email)) {
        APIManager::call(apiCommand, afterClosing(PleaseWaitDialog::show(pleaseWaitMessage), apiCallback()),
                         {{"loginName", name}, {"pw", pwInput->text()}, {"email", email}});
    }
}

bool QYLoginInfoDialog::validatePassword() const {
    const std::string& password = pwInput->text();
    // Where the template makes the password optional, an empty one passes and is sent as empty
    // text.
    if (!requirePassord && password.empty()) {
        return true;
    }
    // The match comes before the length, so "abc" against "abd" reports the mismatch, and "abc"
    // typed twice reports that 3 is under 6.
    if (password != pwVerifyInput->text()) {
        AlertDialog::showAlert("The password doesn't match the confirmation password.\n\nPlease make sure they're both "
                               "the same to avoid mistyping your password.",
                               "Passwords Don't Match");
        return false;
    }
    if (Common::characterCount(password) < MIN_PASSWORD_CHARACTERS) {
        AlertDialog::showAlert(fmt::format("Your password must be at least {0} characters.", MIN_PASSWORD_CHARACTERS),
                               "Password Too Short");
        return false;
    }
    return true;
}

bool QYLoginInfoDialog::validateEmail(std::string& email) const {
    email = emailInput->text();
    // Removes spaces inside the address as well as around it.
    std::erase(email, ' ');
    if (Common::isValidEmail(email)) {
        return true;
    }
    // A caller never gets a rejected address back.
    email.clear();
    AlertDialog::showAlert(invalidEmailMessage, "Invalid E-Mail");
    return false;
}

void QYLoginInfoDialog::closeClicked() {
    close();
}

} // namespace brackwell
