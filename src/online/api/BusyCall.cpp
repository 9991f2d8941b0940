/*
 * Shows the busy dialog, sends the command, and sorts the reply into failed, refused or granted.
 * The reply lambda works on its own copy of the call, so a BusyCall built as a temporary may be
 * gone by then. A success without a valid reply closes the dialog and runs no handler.
 */
#include "online/api/BusyCall.h"

#include "engine/text/RichText.h"
#include "online/api/APIManager.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/dialogs/PleaseWaitDialog.h"

#include <fmt/core.h>

namespace brackwell {

namespace {

void alertUnlessEmpty(const std::string& message, const std::string& title) {
    if (!message.empty()) {
        AlertDialog::showAlert(message, title);
    }
}

// The refusal message is a format string read at run time, so a literal brace in it must be
// doubled.
void takeAnswer(const BusyCall& call, const JSON& reply) {
    const std::string reason = reply.getValue("failedReason", "");
    if (reason.empty()) {
        call.onGranted(reply);
    } else {
        // A reason may name another player.
        alertUnlessEmpty(fmt::format(fmt::runtime(call.refusalMessage), RichText::escape(reason)), call.refusalTitle);
        call.onRefused(reply);
    }
    // Comes after the handler, which therefore runs before the new balance is taken.
    if (call.takesBalance) {
        PlayerData::setStatBalanceFromResponse(reply);
    }
}

} // namespace

void BusyCall::send() const {
    // Shown before the call, since without a network onReply runs inside it and needs a dialog to
    // close.
    const PleaseWaitDialog::Handle busy = PleaseWaitDialog::show(busyText);
    const auto onReply = [busy, call = *this](const std::string&, const JSON& reply, bool success) {
        busy.close();
        if (!success) {
            alertUnlessEmpty(call.failureMessage, call.failureTitle);
            call.onFailed();
        } else if (reply) {
            takeAnswer(call, reply);
        }
        return true;
    };
    APIManager::call(command, {UNOWNED, onReply}, args);
}

} // namespace brackwell
