// Gives the slider of its node a tick for each change. The template binds it: onChanged="onValueChanged".
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class SliderBehavior : public Component {
public:
    void onValueChanged(float newValue);
};

} // namespace brackwell
