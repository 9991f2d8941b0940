/*
 * Finds the length a node wants by recursion, through its layout or through the children stretched
 * across it. An empty result means that the node has no wish, which is not the same as zero: a row
 * lets such a child grow.
 */
#include "engine/ui/Measure.h"

#include "engine/render/Mask.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace brackwell::Measure {
namespace {

// The length the node needs for its largest child anchored from edge to edge on this axis, or
// nothing if no such child has a wish.
template <class F>
std::optional<float> largestFillingChild(const Node& node, int axis, F measureChild) {
    std::optional<float> largest;
    // What a mask clips is meant to be larger than it.
    if (node.getComponent<Mask>()) {
        return largest;
    }
    for (const auto& child : node.children()) {
        if (child->isActive() && child->anchorMin()[axis] == 0 && child->anchorMax()[axis] == 1) {
            if (const std::optional<float> length = measureChild(*child)) {
                // A stretched child is its parent's length plus its size delta, so the delta is
                // taken off: a child that wants 100 with a delta of -20 needs a parent of 120.
                largest = std::max(largest.value_or(0), *length - child->sizeDelta()[axis]);
            }
        }
    }
    return largest;
}

} // namespace

bool isStretched(const Node& node, int axis) {
    return node.anchorMin()[axis] != node.anchorMax()[axis];
}

std::optional<float> ownLength(const Node& node, int axis) {
    const float length = node.sizeDelta()[axis];
    // On a stretched axis the size delta is relative to the parent, so it is not a length of its
    // own.
    return length > 0 && !isStretched(node, axis) ? std::optional(length) : std::nullopt;
}

std::optional<float> width(const Node& node) {
    if (const auto own = ownLength(node, 0)) {
        return own;
    }
    if (const auto* layout = node.getComponent<Layout>()) {
        return layout->preferredWidth();
    }
    if (const auto* label = node.getComponent<Label>()) {
        return std::ceil(label->preferredSize().x);
    }
    return largestFillingChild(node, 0, [](const Node& child) { return width(child); });
}

std::optional<float> height(const Node& node, float width) {
    if (const auto own = ownLength(node, 1)) {
        return own;
    }
    if (const auto* layout = node.getComponent<Layout>()) {
        return layout->preferredHeight(width);
    }
    if (const auto* label = node.getComponent<Label>()) {
        return std::ceil(label->preferredSize(width).y);
    }
    return largestFillingChild(node, 1, [&](const Node& child) {
        // The child's width comes from its anchors: stretched across 300 with a delta of -20, its
        // text wraps at 280.
        return height(child, width * (child.anchorMax().x - child.anchorMin().x) + child.sizeDelta().x);
    });
}

} // namespace brackwell::Measure
