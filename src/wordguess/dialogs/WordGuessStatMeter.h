// One bar of the word-guess statistics: how many games took a given number of tries.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Label;
class SlicedMeter;

class WordGuessStatMeter : public Component {
public:
    Ref<SlicedMeter> meter;

    void init(std::int64_t count, float fillAmount);

private:
    DESCRIBED;

    Ref<Label> valueLabel;
};

} // namespace brackwell
