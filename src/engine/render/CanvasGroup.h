// Fades its node and all beneath it as one, and can keep them from reacting to touches or from catching any.
#pragma once

#include "engine/render/DrawOrder.h"

namespace brackwell {

class CanvasGroup : public DrawComponent {
public:
    float alpha = 1;
    // When off, controls beneath still catch touches but do nothing.
    bool interactable = true;
    // When off, touches pass through.
    bool blocksRaycasts = true;

    // False when a group on the node or above it is not interactable.
    static bool allowsInteraction(const Node& node);

    Role role() const override { return Role::AFFECTS; }
    void affect(DrawState& state) const override;
};

} // namespace brackwell
