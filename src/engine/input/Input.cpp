/*
 * Keeps one state of the keys and the pointer, which record builds up from window events and the
 * queries read. beginFrame clears what lasts a single frame, so it has to come before that frame's
 * events; the position and whether the pointer is down carry over.
 */
#include "engine/input/Input.h"

#include <set>

namespace brackwell::Input {

namespace {

struct State {
    std::set<Key> keysPressed;
    Vec2 pointerPosition{};
    bool isPointerDown = false;
    bool wasPointerPressed = false;
    bool wasPointerReleased = false;
};

State state;

} // namespace

bool wasKeyPressed(Key key) {
    return state.keysPressed.contains(key);
}

bool takeKeyPress(Key key) {
    // Erasing the key is what uses the press up, for wasKeyPressed as well.
    return state.keysPressed.erase(key) > 0;
}

bool isPointerDown() {
    return state.isPointerDown;
}

bool wasPointerPressed() {
    return state.wasPointerPressed;
}

bool wasPointerReleased() {
    return state.wasPointerReleased;
}

Vec2 pointerPosition() {
    return state.pointerPosition;
}

void beginFrame() {
    state.keysPressed.clear();
    state.wasPointerPressed = false;
    state.wasPointerReleased = false;
}

void record(const WindowEvent& event) {
    using enum WindowEvent::Type;
    switch (event.type) {
    case POINTER_DOWN:
        state.pointerPosition = {event.x, event.y};
        state.isPointerDown = true;
        state.wasPointerPressed = true;
        break;
    case POINTER_MOVE: state.pointerPosition = {event.x, event.y}; break;
    case POINTER_UP:
        state.pointerPosition = {event.x, event.y};
        state.isPointerDown = false;
        state.wasPointerReleased = true;
        break;
    case KEY_DOWN:
        if (!event.isRepeat) {
            state.keysPressed.insert(event.key);
        }
        break;
    case FOCUS_LOST:
    // The pointer counts as up from here, yet no release is noted, so code that waits for
    // wasPointerReleased sees none.
    case PAUSED: state.isPointerDown = false; break;
    default: break;
    }
}

void reset() {
    state = {};
}

} // namespace brackwell::Input
