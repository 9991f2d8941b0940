// How much room a node asks of a layout. A size set on the node comes first; then what its layout or its label
// needs; then what the children that fill it need. A node with none of these asks for nothing.
#pragma once

#include <optional>

namespace brackwell {

class Node;

namespace Measure {

// Axis 0 is x and 1 is y.
bool isStretched(const Node& node, int axis);
std::optional<float> ownLength(const Node& node, int axis);

std::optional<float> width(const Node& node);
std::optional<float> height(const Node& node, float width);

} // namespace Measure
} // namespace brackwell
