/*
 * Shows one letter on a key and passes it on when clicked; the label's text is the only copy kept,
 * so changing it changes the answer.
 */
#include "game/letters/dialogs/LetterPickerLetter.h"

#include "engine/templates/Describe.h"
#include "engine/text/Label.h"

namespace brackwell {

DESCRIBE(LetterPickerLetter) {
    FIELDS(label);
    HANDLERS(onClick);
}

void LetterPickerLetter::init(const std::string& letter, Callback<void(const std::string&)> callback) {
    node().name = "Pick " + letter;
    label->setText(letter);
    clickCallback = std::move(callback);
}

void LetterPickerLetter::onClick() {
    clickCallback(label->text());
}

} // namespace brackwell
