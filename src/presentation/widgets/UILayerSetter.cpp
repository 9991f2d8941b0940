/*
 * Waits three frames after start, then hands the node to ParentSetter::move.
 */
#include "presentation/widgets/UILayerSetter.h"

#include "engine/templates/Describe.h"
#include "presentation/widgets/ParentSetter.h"

namespace brackwell {

DESCRIBE(UILayerSetter) {
    FIELD_AS("uiLayer", layer);
    FIELDS(setAsFirstSibling);
}

void UILayerSetter::start() {
    moveWhenSettled();
}

Task<> UILayerSetter::moveWhenSettled() {
    constexpr int SETTLING_FRAMES = 3;
    co_await waitFrames(SETTLING_FRAMES);
    // The parent is looked up only now, so Layers::setUiParents must have supplied this layer by
    // the end of the wait.
    ParentSetter::move(node(), *Layers::uiParent(layer), setAsFirstSibling);
}

} // namespace brackwell
