// Draws the platform's test sheet. It looks unlike the game's own dialogs on purpose, and says that it is a test.
#pragma once

#include "platform/TestSheet.h"
#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class Button;
class Label;
class TextField;

class TestSheetDialog : public DialogScript {
public:
    static void show(const TestSheet::Question& question, TestSheet::AnswerHandler onAnswer);

    void mainChoiceClicked();
    void textChanged();

private:
    DESCRIBED;

    struct Request {
        TestSheet::Question question;
        TestSheet::AnswerHandler onAnswer;
        TestSheet::Answer answer;
    };

    void init() override;
    void onDestroy() override;
    void choose(const std::string& choice);

    Ref<Label> titleLabel;
    Ref<Label> messageLabel;
    Ref<TextField> inputField;
    Ref<Button> mainButton;
    Ref<Button> otherButtonTemplate;
    std::shared_ptr<Request> request;
};

} // namespace brackwell
