// Whether a position or an angle is meant relative to a node's parent, or to the whole scene.
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

namespace brackwell {

class Node;

enum class Space { LOCAL, WORLD };
NAME_ENUM(Space, LOCAL, WORLD);

// The position by which a node is moved. For a UI rectangle, the local one is its anchored position and its depth.
Vec3 positionOf(const Node& node, Space space = Space::LOCAL);
void setPosition(Node& node, Vec3 position, Space space = Space::LOCAL);

} // namespace brackwell
