/*
 * Keeps an on or off state, shows it through two lists of nodes, and switches off the rest of its
 * group when it turns on. Clicks and setters all end in change, which does nothing if the state is
 * already right.
 */
#include "engine/ui/Toggle.h"

#include "engine/templates/Describe.h"
#include "engine/ui/ToggleGroup.h"

namespace brackwell {

DESCRIBE(Toggle) {
    BASE(Control);
    FIELD_AS("isOn", on);
    FIELD_AS("group", namedGroup);
    FIELDS(whileOn, whileOff, onChanged);
}

Toggle::Toggle() {
    pressedTint = {0.88f, 0.88f, 0.88f, 1};
}

ToggleGroup* Toggle::group() const {
    return namedGroup ? namedGroup.get() : node().getComponentInParent<ToggleGroup>();
}

void Toggle::awake() {
    if (ToggleGroup* own = group()) {
        own->members.emplace_back(this);
    }
    showState();
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (acceptsInput() && (!on || !group())) {
        setIsOn(!on);
    }
}

void Toggle::change(bool value, bool doNotify) {
    if (std::exchange(on, value) == value) {
        return;
    }
    showState();
    if (const ToggleGroup* own = group(); own && value) {
        // Walks a copy, because listeners run inside the loop and may alter the list. The others
        // report being off before this toggle reports being on.
        for (Toggle* other : std::vector(own->members)) {
            if (other && other != this) {
                other->change(false, doNotify);
            }
        }
    }
    if (doNotify) {
        onChanged(value);
    }
}

void Toggle::showState() const {
    show(whileOn, on);
    show(whileOff, !on);
}

} // namespace brackwell
