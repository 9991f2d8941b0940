/*
 * Keeps the dragged letter in the label's text alone, and swaps the tile for the eraser when that
 * text is the blank, which is a space and not an empty string.
 */
#include "wordguess/grid/WordGuessDraggedLetter.h"

#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "wordguess/grid/WordGuessLetterHolder.h"

namespace brackwell {

DESCRIBE(WordGuessDraggedLetter) {
    FIELDS(label, tileImage, eraserImage);
}

const std::string& WordGuessDraggedLetter::letter() const {
    return label->text();
}

void WordGuessDraggedLetter::setLetter(const std::string& value) {
    const bool isBlank = value == WordGuessLetterHolder::BLANK;
    label->setText(value);
    tileImage->setActive(!isBlank);
    eraserImage->setActive(isBlank);
}

} // namespace brackwell
