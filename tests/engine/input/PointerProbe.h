// A hit area whose pointer events a template binds to handlers. It leaves drags to its ancestors unless one of its
// drag events is bound.
#pragma once

#include "engine/core/Event.h"
#include "engine/input/HitArea.h"

namespace brackwell {

class PointerProbe : public HitArea,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public DragHandler,
                     public DropHandler {
private:
    DESCRIBED;

    void onPointerDown(const PointerEvent&) override { down(); }
    void onPointerUp(const PointerEvent&) override { up(); }
    void onPointerClick(const PointerEvent&) override { click(); }
    void onPointerEnter(const PointerEvent&) override { enter(); }
    void onPointerExit(const PointerEvent&) override { exit(); }
    bool acceptsDrag(const PointerEvent&) const override;
    void onBeginDrag(const PointerEvent&) override { beginDrag(); }
    void onDrag(const PointerEvent&) override { drag(); }
    void onEndDrag(const PointerEvent&) override { endDrag(); }
    void onDrop(const PointerEvent&) override { drop(); }

    Event<> down;
    Event<> up;
    Event<> click;
    Event<> enter;
    Event<> exit;
    Event<> beginDrag;
    Event<> drag;
    Event<> endDrag;
    Event<> drop;
};

} // namespace brackwell
