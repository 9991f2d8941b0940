// Decides, character by character, what a text field accepts.
#pragma once

#include <string>

namespace brackwell {

class InputValidator {
public:
    virtual ~InputValidator() = default;

    // Makes the change itself, to both the text and the caret position, and returns the character that it took.
    // A refusal returns 0.
    virtual char32_t Validate(std::u32string& text, int& pos, char32_t ch) const = 0;
};

} // namespace brackwell
