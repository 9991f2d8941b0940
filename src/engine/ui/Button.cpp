/*
 * Raises its event for a click only if the control accepts input at the moment the click arrives.
 */
#include "engine/ui/Button.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(Button) {
    BASE(Control);
    FIELDS(onClick);
}

Button::Button() {
    pressedScale = 0.96f;
    pressedTint = {0.9f, 0.9f, 0.9f, 1};
}

void Button::onPointerClick(const PointerEvent&) {
    if (acceptsInput()) {
        onClick();
    }
}

} // namespace brackwell
