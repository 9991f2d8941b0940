/*
 * Puts a question to the player and passes the answer on through one Request, which the queued
 * callback and the dialog share. init() builds the buttons from it, choose() writes the answer
 * into it and closes, and the callback then hands that answer to onAnswer.
 */
#include "presentation/dialogs/TestSheetDialog.h"

#include "common/scene/SceneObjects.h"
#include "common/text/Text.h"
#include "engine/Engine.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "presentation/dialogs/Dialog.h"

namespace brackwell {

DESCRIBE(TestSheetDialog) {
    BASE(DialogScript);
    FIELDS(titleLabel, messageLabel, inputField, mainButton, otherButtonTemplate);
    HANDLERS(mainChoiceClicked, textChanged);
}

void TestSheetDialog::show(const TestSheet::Question& question, TestSheet::AnswerHandler onAnswer) {
    const auto request = std::make_shared<Request>(Request{.question = question, .onAnswer = std::move(onAnswer)});
    Dialog::addToQueue("Test Sheet Dialog", {{"request", request}, {"stack", true}},
                       {UNOWNED, [request](const Dictionary&) { request->onAnswer(request->answer); }});
}

void TestSheetDialog::init() {
    // The empty fallback keeps request non-null, so the rest of init() can read a question without
    // choices.
    request = arg("request", std::make_shared<Request>());
    const TestSheet::Question& question = request->question;
    titleLabel->setLiteralText(question.title);
    messageLabel->setLiteralText(question.message);
    // The placeholder doubles as a switch: an empty one means that the question wants no text.
    inputField->setActive(!question.placeholder.empty());
    inputField->setPlaceholder(question.placeholder);

    mainButton->setActive(!question.choices.empty());
    for (const std::string& choice : question.choices) {
        Button* button = mainButton;
        // Compared by address, not by text, so a later choice worded like the first still gets a
        // button of its own.
        if (&choice != &question.choices.front()) {
            button = Common::createItemForLayout(*otherButtonTemplate);
            // The choice is captured by value because the handler outlives this loop.
            button->onClick.add({this, [this, choice] { choose(choice); }});
        }
        button->node().getComponentsInChildren<Label>(true).front()->setLiteralText(choice);
    }
    // Sets the main button's first state, as nobody has typed yet.
    textChanged();
}

// A service waits for its answer, so one that is swept away with the other dialogs still gives it.
void TestSheetDialog::onDestroy() {
    DialogScript::onDestroy();
    // When isClosing is set, the queued callback gives the answer, and a second one from here
    // would be a duplicate. The fallback Request has no onAnswer to call.
    if (request && request->onAnswer && !isClosing && !Engine::isQuitting()) {
        request->onAnswer({});
    }
}

void TestSheetDialog::textChanged() {
    // Blank text blocks only the main button; the other choices stay open without any text.
    mainButton->setInteractable(!inputField->isActive() || !Common::trim(inputField->text()).empty());
}

void TestSheetDialog::mainChoiceClicked() {
    if (mainButton->acceptsInput()) {
        choose(request->question.choices.front());
    }
}

void TestSheetDialog::choose(const std::string& choice) {
    request->answer = {.choice = choice, .text = std::string(Common::trim(inputField->text()))};
    close();
}

} // namespace brackwell
