// How a shape is filled and combined with what lies behind it.
#pragma once

#include "engine/core/EnumNames.h"

namespace brackwell {

class Texture;

// ERASE cuts the shape out of what has been drawn before it, which is of use only in a render texture.
enum class Blend { NORMAL, ADDITIVE, ERASE };
NAME_ENUM(Blend, NORMAL, ADDITIVE, ERASE);

struct Brush {
    // None for plain colour.
    Texture* texture = nullptr;
    Blend blend = Blend::NORMAL;
    // From 0 to 1, the picture dissolves: its dim and thin parts first, its bright ones last.
    float cutoff = 0;

    bool operator==(const Brush&) const = default;
};

} // namespace brackwell
