#include "social/account/SocialConnectChoiceDialog.h"

#include "engine/templates/Describe.h"
#include "presentation/dialogs/Dialog.h"

namespace brackwell {

DESCRIBE(SocialConnectChoiceDialog) {
    BASE(DialogScript);
    HANDLERS(chooseDevice, choosePreviousSignIn, chooseCancel);
}

void SocialConnectChoiceDialog::showDialog(const std::string& existingPlayerId, DialogCallback callback) {
    // The sign-in dialog is still open, so in the queue this question would wait unseen.
    Dialog::addToQueue("Social Connect Choice Dialog", {{"existingPlayerId", existingPlayerId}, {"stack", true}},
                       std::move(callback));
}

void SocialConnectChoiceDialog::chooseOption(const char* choice) {
    args["choice"] = choice;
    close();
}

} // namespace brackwell
