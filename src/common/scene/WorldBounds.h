// Measures how much of the world a tree of graphics takes up.
#pragma once

#include "engine/core/Math.h"

namespace brackwell {

class Node;

struct WorldBounds {
    Vec3 min{0};
    Vec3 max{0};
};

namespace Common {

// The smallest upright box round the node's own position and every active graphic at or beneath it.
WorldBounds encapsulateChildBounds(const Node& object);

} // namespace Common
} // namespace brackwell
