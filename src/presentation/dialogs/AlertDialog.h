// A title and a message, with either an OK button or Yes and No. The result "answer" is "yes" or "no".
// Both texts are rich text: escape whatever comes from outside.
#pragma once

#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class Label;

class AlertDialog : public DialogScript {
public:
    static void showAlert(std::string message, std::string title = "", DialogCallback callback = {},
                          Dictionary args = {}, bool doStack = true);
    static void showYesNo(std::string message, std::string title, DialogCallback callback, Dictionary args = {},
                          bool doStack = true);
    static void showAlert(std::string message, std::string title, DialogCallback callback, bool isAlert,
                          Dictionary args, bool doStack);

    // Reads the result in a callback. Anything but "yes" counts as no.
    static bool isYes(const Dictionary& result);

    void clickYes();
    void clickNo();

private:
    DESCRIBED;

    void init() override;
    void update() override;
    void fitMessage();

    Ref<Node> okButton;
    Ref<Node> yesButton;
    Ref<Node> noButton;
    Ref<Label> titleLabel;
    Ref<Label> messageLabel;
    Ref<Node> titleRibbon;
    // The height that the frame and its ribbon need outside the alert's own rectangle.
    float screenMargin = 0;
};

} // namespace brackwell
