// The curves that shape an animation's progress. Each runs from 0 to 1; the back and elastic ones overshoot on
// the way.
#pragma once

#include "engine/core/EnumNames.h"

namespace brackwell {

enum class Ease {
    LINEAR,
    IN_QUAD,
    OUT_QUAD,
    IN_OUT_QUAD,
    IN_CUBIC,
    OUT_CUBIC,
    IN_OUT_SINE,
    OUT_EXPO,
    IN_BACK,
    OUT_BACK,
    OUT_BOUNCE,
    OUT_ELASTIC,
    // Holds the first value, and jumps at the end.
    STEP,
};
NAME_ENUM(Ease, LINEAR, IN_QUAD, OUT_QUAD, IN_OUT_QUAD, IN_CUBIC, OUT_CUBIC, IN_OUT_SINE, OUT_EXPO, IN_BACK, OUT_BACK,
          OUT_BOUNCE, OUT_ELASTIC, STEP);

// Exactly 0 up to t = 0, and exactly 1 from t = 1 on.
float eased(Ease ease, float t);

} // namespace brackwell
