/*
 * Offers the ways to sign in and hands each choice on. The template passes a provider name to
 * connectClicked, which starts the matching login directly, while the two Quillory buttons queue a
 * form of their own. None of these handlers closes this dialog; closeClicked alone does.
 */
#include "social/account/SignInDialog.h"

#include "engine/core/Log.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/signin/AppleSignInFunctions.h"
#include "online/signin/FBFunctions.h"
#include "presentation/dialogs/Dialog.h"
#include "social/account/QYSignInDialog.h"
#include "social/account/QYSignUpDialog.h"

namespace brackwell {

DESCRIBE(SignInDialog) {
    BASE(DialogScript);
    FIELDS(infoLabel, appleButton);
    HANDLERS(connectClicked, qyConnectClicked, qyCreateClicked, closeClicked);
}

void SignInDialog::showDialog() {
    Dialog::addToQueue("Sign In Dialog", {{"stack", true}});
}

void SignInDialog::init() {
    // Sign in with Apple is not offered on this platform.
    appleButton->setActive(false);
    infoLabel->setText("Signing in with any method associates your game data with <nobr>that account.</nobr>\n\n"
                       "This means your data is not lost if you play on a different device with the "
                       "<nobr>same sign-in.</nobr>\n\n<nobr>Facebook sign-in is recommended.</nobr>\n"
                       "If you don't want to use Facebook, you can create a <nobr>Quillory</nobr> login name.");
}

// The comparison is exact, so "Facebook" with a capital would only log the warning and start no
// login. The "apple" branch stays reachable for a template that passes that name, although init
// hides this dialog's own Apple button.
void SignInDialog::connectClicked(const std::string& platform) {
    if (platform == "facebook") {
        FBFunctions::login();
    } else if (platform == "apple") {
        AppleSignInFunctions::login();
    } else {
        Log::warning("Unknown sign-in platform: {0}", platform);
    }
}

void SignInDialog::qyConnectClicked() {
    QYSignInDialog::showDialog();
}

void SignInDialog::qyCreateClicked() {
    QYSignUpDialog::showDialog();
}

void SignInDialog::closeClicked() {
    close();
}

} // namespace brackwell
