// The form that creates a login for the current player.
#pragma once

#include "social/account/QYLoginInfoDialog.h"

namespace brackwell {

class QYSignUpDialog : public QYLoginInfoDialog {
public:
    static void showDialog();

private:
    APICallback apiCallback() const override { return &createLoginCallback; }
    static bool createLoginCallback(const std::string& request, const JSON& reply, bool success);
};

} // namespace brackwell
