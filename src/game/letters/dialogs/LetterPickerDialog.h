// Asks which letter a wild is to turn a tile into. The result's "letter" is absent when the player chose none.
#pragma once

#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class LetterPickerLetter;
class LetterTile;

class LetterPickerDialog : public DialogScript {
public:
    // The tile comes back in the result, as the Ref<LetterTile> "changingLetterTile".
    static void show(LetterTile* changingLetterTile, DialogCallback callback);

private:
    DESCRIBED;

    void init() override;
    void letterClicked(const std::string& letter);
    void closeClicked();

    Ref<LetterPickerLetter> letterTemplate;
    std::vector<Ref<LetterPickerLetter>> listItems;
};

} // namespace brackwell
