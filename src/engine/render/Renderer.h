// Draws the scene into the window. GL starts with the first call, so a run that never draws never pays for it. A frame
// draws only the pixels in which it differs from the last one, and nothing at all when it doesn't.
#pragma once

#include "platform/Bitmap.h"
#include "platform/Window.h"

#include <vector>

namespace brackwell {

class Camera;
class Node;

namespace Renderer {

// Leaves presenting the frame to the caller, and says whether there is anything new to present.
bool drawFrame();
// Where the frames drawn since the last call differ from what the window showed before them, in pixels.
std::vector<ScreenArea> takeChangedAreas();
// The next frame is drawn whole, for a window whose pixels were lost.
void drawAnew();

// Draws a frame and reads it back.
Bitmap capture();
// Whether the frame being drawn is for a picture, which must be finished in this one frame.
bool isCapturing();

// How many frames have had anything new to show, since the process started.
int framesShown();

// How many draw calls the last frame took.
int drawCalls();

// How many pixels it keeps in pictures of the screen beside the window's own, each as much memory as a screen.
int keptPixels();

// Readies the first frame of what lies under `node`, which is hidden now and soon shown whole (the menu beneath the
// curtain): in time that frames have to spare, its text is painted and its pictures reach the GPU, which that frame
// would otherwise wait for. Asked for again in each frame for as long as it is hidden. Nothing reaches the screen.
void readyHidden(Node& node);

// For Camera.
void drawCamera(const Camera& camera);

} // namespace Renderer
} // namespace brackwell
