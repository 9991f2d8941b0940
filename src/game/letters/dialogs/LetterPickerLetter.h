// One key of the letter picker.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Label;

class LetterPickerLetter : public Component {
public:
    void init(const std::string& letter, Callback<void(const std::string&)> callback);

private:
    DESCRIBED;

    void onClick();

    Ref<Label> label;
    Callback<void(const std::string&)> clickCallback;
};

} // namespace brackwell
