// The screen of this process as a player finds it: where they are, and what a finger can reach.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace brackwell {

class Node;

struct Touchable {
    Ref<Node> node;
    // The node's name and first label, without digits: the same each time that the control appears.
    std::string name;
    Vec2 position;
    bool takesDrags = false;

    // Whether a touch at its position would land on it, and not on something in front.
    bool isInReach() const;
};

namespace Screen {

// The top dialog's name, or else one such as "Menu", "Lesson" or "Library".
std::string name();

// The enabled controls, back to front, without those behind a dialog or the curtain.
std::vector<Touchable> touchables();

// What the driver's "settle" would wait for; null when a player could act.
const char* busyWith();

} // namespace Screen
} // namespace brackwell
