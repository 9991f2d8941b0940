// Asks for one line of text. The result "answer" is the trimmed text, and is missing when the player cancelled.
#pragma once

#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class Label;
class TextField;

class InputDialog : public DialogScript {
public:
    static void show(std::string message, std::string title, std::string defaultValue, DialogCallback callback);

    void okClicked();
    void closeClicked();

private:
    DESCRIBED;

    void init() override;

    Ref<Label> titleLabel;
    Ref<Label> messageLabel;
    Ref<TextField> inputField;
};

} // namespace brackwell
