/*
 * Raises the state of a key with a pop and tints it to match.
 */
#include "wordguess/grid/WordGuessKeyboardKey.h"

#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "wordguess/grid/LetterColors.h"

namespace brackwell {

DESCRIBE(WordGuessKeyboardKey) {
    BASE(WordGuessLetterHolder);
    FIELDS(onClick);
    HANDLERS(buttonClicked);
}

void WordGuessKeyboardKey::setState(State newState) {
    // Rests on the order of the values in LetterState, so reordering them would change which score
    // wins. A repeated score returns below without another pop.
    if (newState > shownState) {
        animate("Pop");
    } else if (newState != State::UNKNOWN) {
        return;
    }
    shownState = newState;
    box->color = LetterColors::ofKey(newState);
}

} // namespace brackwell
