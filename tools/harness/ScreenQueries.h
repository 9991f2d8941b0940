// What a player sees on the screen, and where. Positions are screen pixels from the bottom-left corner.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

class Node;

namespace ScreenQueries {

struct VisibleText {
    std::string text; // without markup
    Vec2 position;    // the middle of the part that no mask or screen edge cuts off
};

// Back to front. A label counts though something is drawn over it.
std::vector<VisibleText> visibleTexts();

// The topmost active node of that name, or null.
Node* activeNode(std::string_view name);

// The middle of the node's rectangle, or without one its position.
Vec2 centerOf(const Node& node);
// That point as the driver takes it: "X,Y" from the top left.
std::string targetAt(const Node& node);

} // namespace ScreenQueries
} // namespace brackwell
