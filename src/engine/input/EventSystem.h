// Turns the window's events into calls of the pointer handlers in the scene, and sends keys and text to the one
// component that has the keyboard. Any handler may destroy anything, its own screen included.
#pragma once

#include "engine/input/PointerHandlers.h"
#include "platform/Window.h"

namespace brackwell {

class Component;

struct KeyboardHandler {
    virtual ~KeyboardHandler() = default;
    // True when the key was used, which hides it from Input.
    virtual bool onKey(const WindowEvent& event) = 0;
    virtual void onText(const std::string& text) = 0;
    virtual void onFocusLost() = 0;
};

namespace EventSystem {

// Once a frame, and then each of that frame's events, all before the scene's update.
void beginFrame();
void handle(const WindowEvent& event);
// Forgets the press, the focus and the threshold, with no event sent.
void reset();

// The node that a touch at this screen position would land on, if any.
Node* hitAt(Vec2 screenPosition);

// Ends the current press, with no click and no drop.
void cancelPress();

// In pixels: how far a press moves before it is a drag.
int dragThreshold();
void setDragThreshold(int pixels);

// The component, which is a KeyboardHandler, keeps the keyboard until a press lands outside its node.
void setFocus(Component* component);
Component* focus();

} // namespace EventSystem
} // namespace brackwell
