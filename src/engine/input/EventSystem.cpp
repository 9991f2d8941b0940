/*
 * Turns window events into calls on the handlers of scene nodes. A press finds the node under the
 * pointer and picks its targets by walking up the tree; moves update the hover and may start a
 * drag; the release settles click, drop and end of drag. All of it shares one state, whose targets
 * are Refs, since any handler may destroy nodes or cancel the press midway.
 */
#include "engine/input/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace brackwell::EventSystem {
namespace {

constexpr int DEFAULT_DRAG_THRESHOLD = 10;

struct State {
    int dragThreshold = DEFAULT_DRAG_THRESHOLD;
    Ref<Component> focus;

    PointerEvent pointer;
    bool isPressed = false;
    bool isDragging = false;
    Ref<Node> pressTarget;
    Ref<Node> clickTarget;
    // The hovered node and its ancestors.
    std::vector<Ref<Node>> entered;
};

State state;

template <class Handler>
Handler* running(Component& component) {
    return component.isActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// Searches from the node upwards and returns the node, not the handler. `accepts` is asked of one
// handler after another until one agrees, so its side effects also come from those that refused.
template <class Handler, class Predicate>
Node* nearest(Node* node, Predicate accepts) {
    for (; node; node = node->parent()) {
        for (const auto& component : node->components()) {
            if (Handler* handler = running<Handler>(*component); handler && accepts(*handler)) {
                return node;
            }
        }
    }
    return nullptr;
}

template <class Handler>
Node* nearest(Node* node) {
    return nearest<Handler>(node, [](Handler&) { return true; });
}

template <class Handler>
void send(Node* node, void (Handler::*method)(const PointerEvent&)) {
    if (!node) {
        return;
    }
    // Destroyed components stay in memory until the end of the frame, but leave their node's list at once.
    std::vector<Component*> components;
    for (const auto& component : node->components()) {
        components.push_back(component.get());
    }
    // What was added to a control, such as its sound, hears first: the control's own handler may end them both.
    std::ranges::reverse(components);
    // A copy, because a handler may change the shared pointer state, for instance by cancelling
    // the press, and the rest must still hear the same event.
    const PointerEvent event = state.pointer;
    for (Component* component : components) {
        // Checked anew before each call, as an earlier handler may have switched this component
        // off.
        if (Handler* handler = running<Handler>(*component)) {
            Scene::guarded([&] { (handler->*method)(event); });
        }
    }
}

// Tells only the nodes that differ between the old and new paths, so moving between two children
// of a panel sends the panel nothing. Null leaves everything.
void hover(Node* node) {
    state.pointer.hovered = node;
    std::vector<Ref<Node>> path;
    for (; node; node = node->parent()) {
        path.emplace_back(node);
    }
    const auto contains = [](const auto& nodes, const Node* wanted) {
        return std::ranges::find(nodes, wanted, &Ref<Node>::get) != nodes.end();
    };
    // The new path is stored before any handler runs, so a nested hover compares with it and sends
    // no exit twice.
    const auto earlier = std::exchange(state.entered, path);
    for (Node* left : earlier) {
        if (!contains(path, left)) {
            send(left, &PointerExitHandler::onPointerExit);
        }
    }
    for (Node* reached : path) {
        if (!contains(earlier, reached)) {
            send(reached, &PointerEnterHandler::onPointerEnter);
        }
    }
}

void moveTo(Vec2 position) {
    // Stores the new position and subtracts the old: from (10, 4) to (13, 4) the delta is (3, 0).
    state.pointer.delta = position - std::exchange(state.pointer.position, position);
    state.pointer.worldPosition = Canvas::screenToWorld(position);
}

void press(Vec2 position) {
    cancelPress();
    // The position is already set here, so moveTo gives a delta of zero and only fills in the
    // world position.
    state.pointer = {.position = position, .pressPosition = position};
    moveTo(position);
    state.isPressed = true;

    const Ref<Node> hit = hitAt(position);
    if (state.focus && !(hit && hit->isBeneath(state.focus->node()))) {
        setFocus(nullptr);
    }
    state.pointer.pressed = hit;
    hover(hit);
    // A caught press sends no down, up or click, but it still counts as pressed, so a drag can
    // begin from it.
    if (nearest<PressCatcher>(hit, [](PressCatcher& catcher) { return catcher.catchPress(); })) {
        return;
    }
    Node* downTarget = nearest<PointerDownHandler>(hit);
    // With no down handler on the way up, the nearest up handler still hears the release.
    state.pressTarget = downTarget ? downTarget : nearest<PointerUpHandler>(hit);
    state.clickTarget = nearest<PointerClickHandler>(hit);
    send(downTarget, &PointerDownHandler::onPointerDown);
}

void beginDragIfWanted() {
    PointerEvent& pointer = state.pointer;
    // Measured from where the press began, not from the last move, so slow movement adds up. At a
    // threshold of 10, a pointer 6 across and 8 up has gone exactly far enough.
    if (glm::distance(pointer.position, pointer.pressPosition) < static_cast<float>(state.dragThreshold)) {
        return;
    }
    bool cancelsClick = false;
    pointer.dragged = nearest<DragHandler>(pointer.pressed, [&](DragHandler& handler) {
        // Overwritten by each handler asked, so what remains is the answer of the one that
        // accepted.
        cancelsClick = handler.dragCancelsClick();
        return handler.acceptsDrag(pointer);
    });
    if (!pointer.dragged) {
        return;
    }
    state.isDragging = true;
    // The click survives a drag only if the dragged node is also the click target and its handler
    // allows it.
    if (cancelsClick || state.clickTarget.get() != pointer.dragged) {
        state.clickTarget = nullptr;
    }
    if (state.pressTarget.get() != pointer.dragged) {
        // The drag has taken the press over from another node, which gets its up now and, the
        // target being cleared, not again at the release.
        send(std::exchange(state.pressTarget, nullptr), &PointerUpHandler::onPointerUp);
    }
    send(pointer.dragged, &DragHandler::onBeginDrag);
    // The start of a drag often switches its drop targets on.
    hover(hitAt(pointer.position));
}

void move(Vec2 position) {
    if (!state.isPressed) {
        return;
    }
    const bool didMove = position != state.pointer.position;
    moveTo(position);
    // Done even when the pointer stood still, since the scene may have changed beneath it.
    hover(hitAt(position));
    if (didMove && !state.isDragging) {
        beginDragIfWanted();
    }
    if (didMove) {
        // Nothing is sent until a drag has begun. The move that begins one sends onBeginDrag and
        // then onDrag.
        send(state.pointer.dragged, &DragHandler::onDrag);
    }
}

void release() {
    // Cleared before any handler runs, so one that calls cancelPress does not start a second
    // release.
    if (!std::exchange(state.isPressed, false)) {
        return;
    }
    const Ref<Node> clickTarget = std::exchange(state.clickTarget, nullptr);
    // A click needs the same nearest click handler node at press and release. It is decided before
    // onPointerUp, which may rearrange the tree.
    const bool isClick = clickTarget && clickTarget.get() == nearest<PointerClickHandler>(state.pointer.hovered);
    send(std::exchange(state.pressTarget, nullptr), &PointerUpHandler::onPointerUp);
    if (isClick) {
        send(clickTarget, &PointerClickHandler::onPointerClick);
    }
    if (std::exchange(state.isDragging, false)) {
        // The drop comes before the end of the drag, and `dragged` is cleared after both, so each
        // handler can still see what was dragged.
        send(nearest<DropHandler>(state.pointer.hovered), &DropHandler::onDrop);
        send(state.pointer.dragged, &DragHandler::onEndDrag);
    }
    state.pointer.dragged = nullptr;
    hover(nullptr);
}

void turnWheel(Vec2 position, float notches) {
    // During a press the wheel is ignored, since the line below would overwrite the pointer state
    // the press relies on.
    if (!state.isPressed) {
        state.pointer = {.position = position, .wheel = notches, .hovered = hitAt(position)};
        moveTo(position);
        send(nearest<WheelHandler>(state.pointer.hovered), &WheelHandler::onWheel);
    }
}

void sendToFocus(const WindowEvent& event) {
    auto* handler = state.focus ? running<KeyboardHandler>(*state.focus) : nullptr;
    if (!handler) {
        return;
    }
    Scene::guarded([&] {
        if (event.type == WindowEvent::Type::TEXT) {
            handler->onText(event.text);
        } else if (handler->onKey(event)) {
            // Only a key that the handler reports as used is taken; text is never taken back.
            Input::takeKeyPress(event.key);
        }
    });
}

} // namespace

void beginFrame() {
    Input::beginFrame();
}

void handle(const WindowEvent& event) {
    Input::record(event);
    const Vec2 position(event.x, event.y);
    using enum WindowEvent::Type;
    switch (event.type) {
    case POINTER_DOWN: press(position); break;
    case POINTER_MOVE: move(position); break;
    case POINTER_UP:
        // Brings position and hover up to date first, as release judges click and drop by the
        // hovered node.
        move(position);
        release();
        break;
    case WHEEL: turnWheel(position, event.wheel); break;
    case KEY_DOWN:
    case TEXT: sendToFocus(event); break;
    case FOCUS_LOST:
    case PAUSED: cancelPress(); break;
    default: break;
    }
}

void reset() {
    // Drops press, drag and focus without telling their handlers, and puts the drag threshold back
    // to its default.
    state = {};
    Input::reset();
}

void cancelPress() {
    if (state.isPressed) {
        // With nothing hovered, release finds no click or drop target, yet still sends the up and
        // the end of the drag.
        hover(nullptr);
        release();
    }
}

int dragThreshold() {
    return state.dragThreshold;
}

void setDragThreshold(int pixels) {
    state.dragThreshold = pixels;
}

void setFocus(Component* component) {
    // The new focus is in place before onFocusLost runs, so the handler may set the focus itself.
    // Focusing the same component again sends nothing.
    Component* earlier = std::exchange(state.focus, component);
    if (auto* handler = dynamic_cast<KeyboardHandler*>(earlier); handler && earlier != component) {
        Scene::guarded([&] { handler->onFocusLost(); });
    }
}

Component* focus() {
    return state.focus;
}

} // namespace brackwell::EventSystem
