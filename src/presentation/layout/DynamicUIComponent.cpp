/*
 * Compares the screen's size with the last one seen at each update, and calls the subclass's
 * refresh() only on a difference.
 */
#include "presentation/layout/DynamicUIComponent.h"

#include "engine/render/Canvas.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(DynamicUIComponent) {}

void DynamicUIComponent::updateAndRefresh() {
    lastScreenSize = Canvas::screenSize();
    refresh();
}

void DynamicUIComponent::update() {
    if (lastScreenSize != Canvas::screenSize()) {
        updateAndRefresh();
    }
}

} // namespace brackwell
