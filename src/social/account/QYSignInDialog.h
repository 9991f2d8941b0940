// The form for signing in with a login name and password.
#pragma once

#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class TextField;

class QYSignInDialog : public DialogScript {
public:
    static void showDialog();

    void connectClicked();
    void forgotPasswordClicked();
    void closeClicked();

private:
    DESCRIBED;

    Ref<TextField> nameInput;
    Ref<TextField> pwInput;
};

} // namespace brackwell
