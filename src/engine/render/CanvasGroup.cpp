/*
 * Applies a group's settings to the state passed down while the draw order is built, and answers
 * separately, by walking up the parents, whether a node may react.
 */
#include "engine/render/CanvasGroup.h"

#include "engine/templates/Describe.h"

#include <algorithm>

namespace brackwell {

DESCRIBE(CanvasGroup) {
    FIELDS(alpha, interactable, blocksRaycasts);
}

bool CanvasGroup::allowsInteraction(const Node& node) {
    for (const Node* above = &node; above; above = above->parent()) {
        const auto* group = above->getComponent<CanvasGroup>();
        if (group && group->isEnabled() && !group->interactable) {
            return false;
        }
    }
    return true;
}

void CanvasGroup::affect(DrawState& state) const {
    // Nested groups multiply: 0.5 within 0.5 gives 0.25. The flags below can only be switched off
    // on the way down.
    state.alpha *= std::clamp(alpha, 0.0F, 1.0F);
    state.interactable &= interactable;
    state.blocksRaycasts &= blocksRaycasts;
}

} // namespace brackwell
