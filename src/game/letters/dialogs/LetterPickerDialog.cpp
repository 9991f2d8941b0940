/*
 * Queues a dialog with one key for each letter in Letter::allWeighted, and closes it on a choice
 * or a refusal. The arguments given to show double as the result: a click on a key adds "letter"
 * to them before the close, while closeClicked adds nothing.
 */
#include "game/letters/dialogs/LetterPickerDialog.h"

#include "common/scene/SceneObjects.h"
#include "engine/templates/Describe.h"
#include "game/letters/Letter.h"
#include "game/letters/LetterTile.h"
#include "game/letters/dialogs/LetterPickerLetter.h"
#include "presentation/dialogs/Dialog.h"

namespace brackwell {

DESCRIBE(LetterPickerDialog) {
    BASE(DialogScript);
    FIELDS(letterTemplate);
    // letterClicked is not listed, as init binds it to each key in code.
    HANDLERS(closeClicked);
}

void LetterPickerDialog::show(LetterTile* changingLetterTile, DialogCallback callback) {
    Dialog::addToQueue("Letter Picker Dialog", {{"changingLetterTile", Ref<LetterTile>(changingLetterTile)}},
                       std::move(callback));
}

void LetterPickerDialog::init() {
    letterTemplate->setActive(false);
    for (const Letter* letter : Letter::allWeighted()) {
        Common::createItemForLayout(*letterTemplate, &listItems)
            ->init(letter->letter, {this, &LetterPickerDialog::letterClicked});
    }
}

void LetterPickerDialog::letterClicked(const std::string& letter) {
    args["letter"] = letter;
    close();
}

void LetterPickerDialog::closeClicked() {
    close();
}

} // namespace brackwell
