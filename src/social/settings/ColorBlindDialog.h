// Switches between the plain books and those that also differ by an emblem, with a preview of each. The choice reaches
// the board and the server when the dialog closes.
#pragma once

#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class ChoiceRow;

class ColorBlindDialog : public DialogScript {
public:
    static void showDialog();

    void toggleClicked(bool isOn);
    void closeClicked();

private:
    DESCRIBED;

    void init() override;
    void refresh();

    Ref<ChoiceRow> toggleButtons;
    Ref<Node> normalBooks;
    Ref<Node> colorBlindBooks;
};

} // namespace brackwell
