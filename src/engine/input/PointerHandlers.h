// What a component derives from to hear the pointer. An event goes to the node that was hit, or to its nearest
// ancestor with an enabled component that has the handler; enter and exit go to every node on that path.
// The mouse acts as a finger: it is over something only from its press to just after its release.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace brackwell {

class Node;

// Positions are screen pixels from the bottom-left corner, unless they say otherwise.
struct PointerEvent {
    Vec2 position{};
    Vec2 delta{};
    Vec2 pressPosition{};
    Vec2 worldPosition{};
    // Notches, positive away from the player.
    float wheel = 0;
    // What is under the pointer now, what was under it at the press, and what is being dragged.
    Ref<Node> hovered;
    Ref<Node> pressed;
    Ref<Node> dragged;
};

// Makes its node's whole rectangle take touches, whatever is drawn there.
struct TouchTarget {
    virtual ~TouchTarget() = default;
    // How far beyond the rectangle a touch still counts.
    virtual Insets touchMargin() const { return {}; }
};

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEvent& event) = 0;
};

// Goes to the node that took the press, wherever the pointer is by then. It comes early when the press turns into
// the drag of another node, such as a list around a button.
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEvent& event) = 0;
};

// A press and a release on the same node, unless the press has meanwhile turned into the drag of another node.
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& event) = 0;
};

struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEvent& event) = 0;
};

struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEvent& event) = 0;
};

// A drag begins once a press has moved past the event system's threshold. It ends before the pointer leaves what
// it is over, so a drop target is still known in onEndDrag.
struct DragHandler {
    virtual ~DragHandler() = default;
    // Declining passes the drag to an ancestor.
    virtual bool acceptsDrag(const PointerEvent&) const { return true; }
    // Whether a drag also rules out a click on the dragged node itself.
    virtual bool dragCancelsClick() const { return false; }
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
};

// A drag was released over this node. It comes just before the dragged node's onEndDrag.
struct DropHandler {
    virtual ~DropHandler() = default;
    virtual void onDrop(const PointerEvent& event) = 0;
};

struct WheelHandler {
    virtual ~WheelHandler() = default;
    virtual void onWheel(const PointerEvent& event) = 0;
};

// Something in motion, such as a coasting list, that a press only stops: nothing inside it sees that press.
struct PressCatcher {
    virtual ~PressCatcher() = default;
    virtual bool catchPress() = 0;
};

} // namespace brackwell
