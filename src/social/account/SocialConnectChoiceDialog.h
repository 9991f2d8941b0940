// Asks which player to keep when an identity already belongs to another than the device's. The result is "choice",
// beside the "existingPlayerId" that it was given.
#pragma once

#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class SocialConnectChoiceDialog : public DialogScript {
public:
    static constexpr const char* DEVICE = "device";
    static constexpr const char* PREVIOUS = "previous";
    static constexpr const char* CANCEL = "cancel";

    static void showDialog(const std::string& existingPlayerId, DialogCallback callback);

    void chooseDevice() { chooseOption(DEVICE); }
    void choosePreviousSignIn() { chooseOption(PREVIOUS); }
    void chooseCancel() { chooseOption(CANCEL); }

private:
    void chooseOption(const char* choice);
};

} // namespace brackwell
