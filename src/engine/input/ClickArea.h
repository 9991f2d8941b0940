// A hit area whose clicks a template binds to a handler. Unlike a button, it has no pressed or disabled look.
#pragma once

#include "engine/core/Event.h"
#include "engine/input/HitArea.h"

namespace brackwell {

class ClickArea : public HitArea, public PointerDownHandler, public PointerClickHandler {
private:
    DESCRIBED;

    // Keeps the press from a control that lies further up the tree.
    void onPointerDown(const PointerEvent&) override {}
    void onPointerClick(const PointerEvent&) override { onClick(); }

    Event<> onClick;
};

} // namespace brackwell
