// Whether a position or an angle is meant relative to a node's parent, or to the whole scene.
#pragma once

#include "engine/core/EnumNames.h"

namespace brackwell {

enum class Space { LOCAL, WORLD };
NAME_ENUM(Space, LOCAL, WORLD);

} // namespace brackwell
