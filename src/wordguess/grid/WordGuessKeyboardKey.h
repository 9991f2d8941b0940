// A key of the word-guess keyboard, whose colour shows the best that its letter has scored so far. The key without a
// letter is the backspace.
#pragma once

#include "engine/core/Event.h"
#include "wordguess/grid/WordGuessLetterHolder.h"

namespace brackwell {

class WordGuessKeyboardKey : public WordGuessLetterHolder {
public:
    using State = LetterState;

    // A state only rises, but for UNKNOWN, which starts the key afresh.
    void setState(State newState);

private:
    DESCRIBED;

    void buttonClicked() { onClick(letter()); }

    Event<std::string> onClick;
};

} // namespace brackwell
