// The one order in which nodes are drawn, back to front: the tree's order, changed only by sorting groups.
// Hit testing walks the same list backwards, so what is seen on top is what takes a touch.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace brackwell {

class Painter;
class Texture;

// What a node takes over from the groups and masks on it and above it.
struct DrawState {
    float alpha = 1;
    // The pressed or disabled colour of the nearest control.
    Color tint;
    // In world space.
    std::optional<Rect> mask;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// A component that draws, or that changes how its node and all beneath it are drawn.
class DrawComponent : public Component {
public:
    enum class Role { DRAWS, AFFECTS, SORTS };

    virtual Role role() const { return Role::DRAWS; }
    virtual void affect(DrawState& /*state*/) const {}
    virtual void draw(Painter& /*painter*/) {}
    // A camera draws into its texture only while something shows that texture.
    virtual const Texture* shownTexture() const { return nullptr; }
};

struct DrawEntry {
    Node* node;
    // Null for a node that draws nothing.
    DrawComponent* drawer;
    DrawState state;

    bool isMaskedAt(Vec2 worldPoint) const { return state.mask && !state.mask->contains(worldPoint); }
};

namespace DrawOrder {

constexpr std::uint32_t ALL_LAYERS = ~0U;

// Every active node of the screen, which leaves out what belongs to cameras. Good until the end of the frame.
std::vector<DrawEntry> ofScreen();

// The active nodes from `root` down that are on the given layers.
std::vector<DrawEntry> of(Node& root, std::uint32_t layerMask = ALL_LAYERS);

} // namespace DrawOrder
} // namespace brackwell
