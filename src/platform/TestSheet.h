// What a desktop shows where a phone would show a sheet of its own, for paying or for signing in. It is plainly marked
// as a test. The platform can draw nothing itself, so the app hands down a presenter at start-up.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brackwell::TestSheet {

struct Question {
    std::string title;
    std::string message;
    // The captions of the buttons that stand above Cancel. The first is the main one.
    std::vector<std::string> choices;
    // When this is not empty the sheet has a text field, and the main button waits until there is text in it.
    std::string placeholder;
};

struct Answer {
    // One of the question's choices; empty when the sheet was cancelled or taken off the screen.
    std::string choice;
    std::string text;
};

using AnswerHandler = std::function<void(const Answer& answer)>;

struct Presenter {
    std::function<bool()> isAllowed;
    std::function<void(const Question& question, AnswerHandler onAnswer)> show;
};

void setPresenter(Presenter presenter);

// False in the production environment, where a service that relies on the sheet reports that it is unavailable.
bool isAvailable();

// Answers once. Without a sheet to show it answers at once, as cancelled.
void ask(const Question& question, AnswerHandler onAnswer);

} // namespace brackwell::TestSheet
