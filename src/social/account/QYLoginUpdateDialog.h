// The form that changes the player's login, and from which they sign out of it. An empty password keeps the old one.
#pragma once

#include "social/account/QYLoginInfoDialog.h"

namespace brackwell {

class QYLoginUpdateDialog : public QYLoginInfoDialog {
public:
    static void showDialog();

    void signOutClicked();

private:
    void init() override;
    APICallback apiCallback() const override { return &updateLoginCallback; }
    static bool updateLoginCallback(const std::string& request, const JSON& reply, bool success);
};

} // namespace brackwell
