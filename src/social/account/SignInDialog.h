// Explains what signing in is for, and offers the ways to do it. It stays open beneath whichever is chosen.
#pragma once

#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class Label;

class SignInDialog : public DialogScript {
public:
    static void showDialog();

    // "facebook" or "apple".
    void connectClicked(const std::string& platform);
    void qyConnectClicked();
    void qyCreateClicked();
    void closeClicked();

private:
    DESCRIBED;

    void init() override;

    Ref<Label> infoLabel;
    Ref<Node> appleButton;
};

} // namespace brackwell
