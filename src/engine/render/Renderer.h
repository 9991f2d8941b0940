// Draws the scene into the window. GL starts with the first call, so a run that never draws never pays for it.
#pragma once

#include "platform/Bitmap.h"

namespace brackwell {

class Camera;

namespace Renderer {

// Leaves presenting the frame to the caller.
void drawFrame();

// Draws a frame and reads it back.
Bitmap capture();
// Whether the frame being drawn is for a picture, which must be finished in this one frame.
bool isCapturing();

// How many draw calls the last frame took.
int drawCalls();

// For Camera.
void drawCamera(const Camera& camera);

} // namespace Renderer
} // namespace brackwell
