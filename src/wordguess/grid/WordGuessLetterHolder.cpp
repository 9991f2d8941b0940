/*
 * Forwards a drag to the WordGuess instance, from its start through each move to the drop, and
 * lights the highlight meanwhile.
 */
#include "wordguess/grid/WordGuessLetterHolder.h"

#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "wordguess/WordGuess.h"

namespace brackwell {

DESCRIBE(WordGuessLetterHolder) {
    FIELDS(box, label, highlight, animator);
}

std::string WordGuessLetterHolder::letter() const {
    return label ? label->text() : "";
}

void WordGuessLetterHolder::animate(std::string_view stateName) const {
    // A missing or inactive animator just means no animation; the change of letter or tint that
    // goes with it still takes place.
    if (animator && animator->isActiveAndEnabled()) {
        animator->play(stateName);
    }
}

bool WordGuessLetterHolder::acceptsDrag(const PointerEvent&) const {
    // A holder without a highlight can't be dragged, which is why the handlers below use highlight
    // unchecked.
    return highlight && WordGuess::takesInput();
}

void WordGuessLetterHolder::onBeginDrag(const PointerEvent& event) {
    highlight->setActive(true);
    // A key without a letter is dragged as the blank, and so acts as an eraser.
    WordGuess::instance->startDraggingLetter(letter().empty() ? BLANK : letter());
    onDrag(event);
}

void WordGuessLetterHolder::onDrag(const PointerEvent& event) {
    WordGuess::instance->onDragLetter(event.position);
}

void WordGuessLetterHolder::onEndDrag(const PointerEvent&) {
    highlight->setActive(false);
    // Passes the box the drag came from, or null when it came from a key.
    WordGuess::instance->endDraggingLetter(asBox());
}

} // namespace brackwell
