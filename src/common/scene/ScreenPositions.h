// Finds the place on a canvas rectangle that lies over a point of the screen or of the world. Results and offsets
// are whole canvas units.
#pragma once

#include "engine/core/Math.h"

namespace brackwell {

class Camera;
class Node;

namespace Common {

// Without a UI camera, the screen's own view is meant.
Vec2 uiPositionOfScreen(Vec2 screenPoint, const Camera* uiCamera, const Node& canvasRect, int offsetX = 0,
                        int offsetY = 0);
Vec2 uiPositionOfWorld(const Camera* worldCamera, const Camera* uiCamera, const Node& canvasRect, Vec3 worldPoint,
                       int offsetX = 0, int offsetY = 0);
Vec2 screenPositionOfWorld(const Camera* camera, const Node& canvasRect, Vec3 worldPoint, int offsetX = 0,
                           int offsetY = 0);

} // namespace Common
} // namespace brackwell
