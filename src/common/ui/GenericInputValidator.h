// Lets a text field take only the listed characters, up to a limit.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/InputValidator.h"

namespace brackwell {

class GenericInputValidator : public Component, public InputValidator {
public:
    std::string validCharacters;
    // 0 or less is no limit.
    int characterLimit = 0;

    char32_t Validate(std::u32string& text, int& pos, char32_t ch) const override;
};

} // namespace brackwell
