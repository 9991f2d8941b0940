// The form that asks the server to send a recovery mail.
#pragma once

#include "social/account/QYLoginInfoDialog.h"

namespace brackwell {

class QYForgotPasswordDialog : public QYLoginInfoDialog {
public:
    static void showDialog();

    void submitClicked() override;
};

} // namespace brackwell
