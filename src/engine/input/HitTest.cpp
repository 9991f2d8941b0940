// What a touch lands on: the last thing drawn there that takes touches.
#include "engine/input/EventSystem.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"

#include <glm/matrix.hpp>

#include <ranges>

namespace brackwell::EventSystem {
namespace {

// Straight into the screen, so a node is hit at any depth, and not at all while it is edge-on or scaled to nothing.
bool covers(const Node& node, const Rect& area, Vec2 worldPoint) {
    const Mat4& world = node.worldMatrix();
    const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
    return glm::determinant(axes) != 0 && area.width > 0 && area.height > 0 &&
           area.contains(glm::inverse(axes) * (worldPoint - Vec2(world[3])));
}

bool takesTouch(const Node& node, Vec2 worldPoint) {
    const auto* graphic = node.getComponent<Graphic>();
    const auto bounds = [&] { return graphic && !node.hasRect() ? graphic->bounds() : node.rect(); };
    for (const auto& component : node.components()) {
        const auto* target = component->isEnabled() ? dynamic_cast<const TouchTarget*>(component.get()) : nullptr;
        if (!target) {
            continue;
        }
        const Insets margin = target->touchMargin();
        const Rect area = Rect::fromCorners(bounds().min() - Vec2(margin.left, margin.bottom),
                                            bounds().max() + Vec2(margin.right, margin.top));
        if (covers(node, area, worldPoint)) {
            return true;
        }
    }
    return graphic && graphic->raycast && graphic->isEnabled() && covers(node, graphic->bounds(), worldPoint);
}

} // namespace

Node* hitAt(Vec2 screenPosition) {
    const Vec2 point = Canvas::screenToWorld(screenPosition);
    const std::vector<DrawEntry> entries = DrawOrder::ofScreen();
    for (const DrawEntry& entry : std::views::reverse(entries)) {
        if (entry.state.blocksRaycasts && !entry.isMaskedAt(point) && takesTouch(*entry.node, point)) {
            return entry.node;
        }
    }
    return nullptr;
}

} // namespace brackwell::EventSystem
