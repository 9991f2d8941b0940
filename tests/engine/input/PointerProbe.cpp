/*
 * Ties the event attributes of templates to the probe's members and decides from these bindings
 * whether it takes part in drags.
 */
#include "engine/input/PointerProbe.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(PointerProbe) {
    BASE(HitArea);
    FIELD_AS("onPointerDown", down);
    FIELD_AS("onPointerUp", up);
    FIELD_AS("onClick", click);
    FIELD_AS("onPointerEnter", enter);
    FIELD_AS("onPointerExit", exit);
    FIELD_AS("onBeginDrag", beginDrag);
    FIELD_AS("onDrag", drag);
    FIELD_AS("onEndDrag", endDrag);
    FIELD_AS("onDrop", drop);
}

// onDrop does not count, since it is about receiving: a probe with only that bound accepts no
// drag.
bool PointerProbe::acceptsDrag(const PointerEvent&) const {
    return !beginDrag.bindings.empty() || !drag.bindings.empty() || !endDrag.bindings.empty();
}

} // namespace brackwell
