// The keys and the pointer as they stand in this frame, for code that polls them. Code that wants to know what was
// touched derives from a handler of PointerHandlers.h instead.
#pragma once

#include "engine/core/Math.h"
#include "platform/Window.h"

namespace brackwell::Input {

// Went down in this frame. A held key's repeats do not count, and nor does a key that a text field has used.
bool wasKeyPressed(Key key);
// As wasKeyPressed, but true for only the first caller, so that one press answers one question.
bool takeKeyPress(Key key);

bool isPointerDown();
bool wasPointerPressed();
bool wasPointerReleased();
// Screen pixels from the bottom-left corner.
Vec2 pointerPosition();

// For the event system.
void beginFrame();
void record(const WindowEvent& event);
void reset();

} // namespace brackwell::Input
