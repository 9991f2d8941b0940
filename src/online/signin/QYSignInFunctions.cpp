/*
 * Signs in to the game's own account and handles the replies about it. A login reply goes on to
 * SocialConnect, which switches the player, while validateCallback() reads the replies in which
 * the server may give a reason for refusing. Each request sent here has its own busy dialog,
 * closed before the reply is handled. The request text is read again later, since it tells which
 * login and e-mail were sent.
 */
#include "online/signin/QYSignInFunctions.h"

#include "engine/core/Log.h"
#include "engine/templates/Describe.h"
#include "engine/text/RichText.h"
#include "online/Screens.h"
#include "online/player/PlayerData.h"
#include "online/signin/BusyReply.h"
#include "online/signin/SocialConnect.h"
#include "platform/Platform.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/dialogs/Dialog.h"
#include "social/account/QYLoginInfoDialog.h"
#include "social/account/QYSignInDialog.h"

namespace brackwell {

DESCRIBE(QYSignInFunctions) {}

void QYSignInFunctions::awake() {
    // A stored login name is enough to count as connected at start, without asking the server.
    if (!PlayerData::qyLoginName.empty()) {
        connected();
    } else if (Platform::isNetworkReachable()) {
        disconnect();
    }
}

void QYSignInFunctions::login(const std::string& loginName, const std::string& pw) {
    APIManager::call("authenticate", afterClosing(PleaseWaitDialog::show("Authenticating..."), &loginCallback),
                     {{"loginName", loginName}, {"pw", pw}});
}

// Tells three cases apart: the call failed, the call worked but no player matched, or a player was
// found. An empty newPlayerId marks the second.
bool QYSignInFunctions::loginCallback(const std::string& request, const JSON& reply, bool success) {
    if (!success) {
        AlertDialog::showAlert("Error while signing in. Please try again.", "Sign-In Error");
    } else if (reply.getValue("newPlayerId", "").empty()) {
        AlertDialog::showAlert("Couldn't find a player with that login name and password combination.",
                               "Authentication Failed");
    } else {
        // The form is closed before the player is switched. It may no longer be open, hence the
        // test.
        if (auto* form = Dialog::findOpen<QYSignInDialog>()) {
            form->close();
        }
        // The request holds neither an appleId nor an fbId, by which SocialConnect recognizes the
        // own account.
        SocialConnect::connectToServerCallback(request, reply, true);
    }
    return true;
}

void QYSignInFunctions::recoverPassword(const std::string& email) {
    // Escaped for the dialog, which shows rich text. The request below takes the address as it was
    // typed.
    const auto busy = PleaseWaitDialog::show(fmt::format("Looking for login for {0}", RichText::escape(email)));
    APIManager::call("forgotPassword", afterClosing(busy, &forgotPasswordCallback), {{"email", email}});
}

bool QYSignInFunctions::forgotPasswordCallback(const std::string& request, const JSON& reply, bool success) {
    // On a refusal validateCallback() has already shown an alert, so nothing more is done here.
    if (validateCallback(request, reply, success)) {
        if (auto* form = Dialog::findOpen<QYLoginInfoDialog>()) {
            form->close();
        }
        AlertDialog::showAlert("A recovery e-mail has been sent.\n\nPlease check your spam/junk folder if it doesn't "
                               "appear in your inbox in the next few minutes.",
                               "E-Mail Sent", &showSignInDialogAfterAlert);
    }
    return true;
}

bool QYSignInFunctions::validateCallback(const std::string& request, const JSON& reply, bool success) {
    if (!success) {
        AlertDialog::showAlert("A server error has occurred.");
        return false;
    }
    const JSON sent = APIManager::getRequestJSON(request);
    // The server's reason ends up in dialogs, so it is escaped once here for all three of them.
    const std::string reason = RichText::escape(reply.getValue("failedReason", ""));
    if (reason.empty()) {
        // A recovery names no login. Anybody may ask for one, so it says nothing about who the player is.
        if (sent.hasKey("loginName")) {
            PlayerData::qyLoginName = sent.getValue("loginName", "");
            // A request without an e-mail leaves the stored one as it was. Both values must be set
            // before connected(), which does nothing while the login name is empty.
            PlayerData::qyEmail = sent.getValue("email", PlayerData::qyEmail);
            connected();
        }
        return true;
    }
    if (reply.getValue("existingEmail", false)) {
        // An e-mail that is already in use leads to an offer to recover its login. The address
        // travels in the dialog's arguments, from which existingEmailConfirmCallback() takes it.
        AlertDialog::showYesNo(reason, "", &existingEmailConfirmCallback, {{"email", sent.getValue("email", "")}});
    } else if (reply.getValue("existingPlayer", false)) {
        AlertDialog::showAlert(reason, "", &showSignInDialogAfterAlert);
    } else {
        AlertDialog::showAlert(reason);
    }
    return false;
}

void QYSignInFunctions::existingEmailConfirmCallback(const Dictionary& dialogArgs) {
    if (AlertDialog::isYes(dialogArgs)) {
        recoverPassword(DictionaryExt::getValueWithDefault(dialogArgs, "email", ""));
    }
}

void QYSignInFunctions::showSignInDialogAfterAlert(const Dictionary& /*dialogArgs*/) {
    // The order matters: closing the dialogs after showing the sign-in form would take that form
    // down too.
    Dialog::killAllDialogs();
    QYSignInDialog::showDialog();
}

void QYSignInFunctions::connected() {
    // Callers have to store the login name first, as SocialConnect does.
    if (PlayerData::qyLoginName.empty()) {
        return;
    }
    isConnected = true;
    Screens::refreshSignInButtons();
    Log::info("qyConnected as {0}", PlayerData::qyLoginName);
}

void QYSignInFunctions::disconnect() {
    Log::info("Disconnected QY Login");
    isConnected = false;
}

} // namespace brackwell
