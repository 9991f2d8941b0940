// The base of the forms that create, update and recover a login. It checks what was typed, and sends the command that
// its template names.
#pragma once

#include "online/api/APIManager.h"
#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class TextField;

class QYLoginInfoDialog : public DialogScript {
public:
    static constexpr int MIN_NAME_CHARACTERS = 3;
    static constexpr int MIN_PASSWORD_CHARACTERS = 6;

    virtual void submitClicked();
    void closeClicked();

protected:
    virtual APICallback apiCallback() const { return {}; }
    // Gives the address without its spaces, or shows why it won't do.
    bool validateEmail(std::string& email) const;

    Ref<TextField> nameInput;
    Ref<TextField> pwInput;
    Ref<TextField> pwVerifyInput;
    Ref<TextField> emailInput;

private:
    DESCRIBED;

    bool validatePassword() const;

    std::string apiCommand;
    std::string pleaseWaitMessage;
    std::string invalidEmailMessage =
        "Please enter a valid <nobr>e-mail</nobr> address so you can recover your login if you forget the password.";
    bool requirePassord = true;
};

} // namespace brackwell
