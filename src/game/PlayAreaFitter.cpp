/*
 * Scales the node down evenly until its minimum size fits its parent, never up, and gives it spare
 * height up to maxHeight; an unchanged or empty parent size is skipped.
 */
#include "game/PlayAreaFitter.h"

#include "engine/templates/Describe.h"

#include <algorithm>

namespace brackwell {

DESCRIBE(PlayAreaFitter) {
    FIELDS(minSize, maxHeight);
}

void PlayAreaFitter::fit() {
    const Vec2 room = node().parent()->size();
    if (std::exchange(lastRoom, room) == room || room.x <= 0 || room.y <= 0) {
        return;
    }
    const float scale = std::min({1.0f, room.x / minSize.x, room.y / minSize.y});
    node().setSize({minSize.x, std::min(room.y / scale, maxHeight)});
    node().setLocalScale({scale, scale, 1});
}

} // namespace brackwell
