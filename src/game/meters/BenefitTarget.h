// Where the effect of a benefit plays: just in front of the book that it was dropped on.
#pragma once

#include "game/board/Block.h"

namespace brackwell {

// In the world.
inline Vec3 benefitTarget(const Block& block) {
    constexpr float LIFT = 40;
    return block.node().localToWorld({0, 0, -LIFT});
}

} // namespace brackwell
