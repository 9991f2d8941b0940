/*
 * Walks the draw list of the current screen, which runs from back to front, and measures what it
 * finds in screen pixels. Labels are first cut down in world space to the canvas and their mask,
 * and what is left is turned into a screen point. Nodes are looked up by name in the same list, so
 * one that isn't drawn there isn't found.
 */
#include "harness/ScreenQueries.h"

#include "engine/render/Canvas.h"
#include "engine/text/Label.h"

#include <fmt/core.h>

namespace brackwell::ScreenQueries {
namespace {

constexpr float FAINTEST_ALPHA = 0.01f;

Rect overlapOf(const Rect& first, const Rect& second) {
    // Two that don't meet give crossed corners: 0 to 10 and 20 to 30 become 20 to 10, which
    // visibleTexts drops by its size check.
    return Rect::fromCorners(glm::max(first.min(), second.min()), glm::min(first.max(), second.max()));
}

// In world space; with no width or height when nothing shows.
Rect visiblePartOf(const Label& label, const DrawState& state) {
    const Rect local = label.textBounds();
    const Vec2 corner(label.node().localToWorld({local.min(), 0}));
    const Vec2 opposite(label.node().localToWorld({local.max(), 0}));
    const Rect canvas = Rect::fromCorners(-Canvas::size() / 2.0f, Canvas::size() / 2.0f);
    // The corners are sorted again, as a turned or mirrored node can swap them.
    return overlapOf(overlapOf(Rect::fromCorners(glm::min(corner, opposite), glm::max(corner, opposite)), canvas),
                     state.mask.value_or(canvas));
}

} // namespace

std::vector<VisibleText> visibleTexts() {
    std::vector<VisibleText> texts;
    for (const DrawEntry& entry : DrawOrder::ofScreen()) {
        const auto* label = dynamic_cast<const Label*>(entry.drawer);
        if (!label || label->color.a * entry.state.alpha < FAINTEST_ALPHA || label->plainText().empty()) {
            continue;
        }
        if (const Rect part = visiblePartOf(*label, entry.state); part.width > 0 && part.height > 0) {
            texts.push_back({label->plainText(), Canvas::worldToScreen(part.center())});
        }
    }
    return texts;
}

Node* activeNode(std::string_view name) {
    Node* topmost = nullptr;
    for (const DrawEntry& entry : DrawOrder::ofScreen()) {
        if (entry.node->name == name) {
            topmost = entry.node;
        }
    }
    return topmost;
}

Vec2 centerOf(const Node& node) {
    return Canvas::worldToScreen(Vec2(node.localToWorld({node.rect().center(), 0})));
}

std::string targetAt(const Node& node) {
    const Vec2 centre = centerOf(node);
    // Turns y over: 300 from the bottom of a screen 1000 high becomes 700.
    return fmt::format("{0},{1}", centre.x, Canvas::screenSize().y - centre.y);
}

} // namespace brackwell::ScreenQueries
