/*
 * Fills the inherited form with the player's present login, lets the base class check and send it,
 * and closes the form when the reply is accepted.
 */
#include "social/account/QYLoginUpdateDialog.h"

#include "engine/templates/Describe.h"
#include "engine/ui/TextField.h"
#include "online/player/PlayerData.h"
#include "online/signin/QYSignInFunctions.h"
#include "presentation/dialogs/Dialog.h"
#include "social/account/SocialButtons.h"

namespace brackwell {

DESCRIBE(QYLoginUpdateDialog) {
    BASE(QYLoginInfoDialog);
    HANDLERS(signOutClicked);
}

void QYLoginUpdateDialog::showDialog() {
    Dialog::addToQueue("QY Login Update Dialog", {{"stack", true}});
}

// Only the name and e-mail are filled in, and the setter used raises no change notification.
void QYLoginUpdateDialog::init() {
    nameInput->setTextWithoutNotify(PlayerData::qyLoginName);
    emailInput->setTextWithoutNotify(PlayerData::qyEmail);
}

void QYLoginUpdateDialog::signOutClicked() {
    SocialButtons::askToSignOut();
}

bool QYLoginUpdateDialog::updateLoginCallback(const std::string& request, const JSON& reply, bool success) {
    if (QYSignInFunctions::validateCallback(request, reply, success)) {
        // The callback is static and the reply comes later, so the form is looked up again and may
        // be gone by then. A rejected reply leaves it open for another try.
        if (auto* form = Dialog::findOpen<QYLoginUpdateDialog>()) {
            form->close();
        }
    }
    return true;
}

} // namespace brackwell
