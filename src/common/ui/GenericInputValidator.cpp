/*
 * Judges one typed character at a time, inserting an accepted one into the text itself and
 * answering 0 for a refused one.
 */
#include "common/ui/GenericInputValidator.h"

#include "engine/templates/Describe.h"
#include <unicode/unistr.h>

namespace brackwell {

DESCRIBE(GenericInputValidator) {
    FIELDS(validCharacters, characterLimit);
}

char32_t GenericInputValidator::Validate(std::u32string& text, int& pos, char32_t ch) const {
    const bool isFull = characterLimit > 0 && std::ssize(text) >= characterLimit;
    // Decoded from UTF-8 first, so that the search compares code points and not bytes.
    if (isFull || icu::UnicodeString::fromUTF8(validCharacters).indexOf(static_cast<UChar32>(ch)) < 0) {
        return 0;
    }
    text.insert(pos++, 1, ch);
    return ch;
}

} // namespace brackwell
