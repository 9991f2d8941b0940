/*
 * Carries a point from the world to the screen and from there into a canvas rectangle's own
 * coordinates. screenPositionOfWorld uses one camera for both steps and goes through
 * uiPositionOfWorld, which ends in uiPositionOfScreen, where the offset and the rounding are
 * applied.
 */
#include "common/scene/ScreenPositions.h"

#include "common/math/Numbers.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"

namespace brackwell::Common {

Vec2 uiPositionOfScreen(Vec2 screenPoint, const Camera* uiCamera, const Node& canvasRect, int offsetX, int offsetY) {
    const Vec2 local = uiCamera ? uiCamera->screenToLocal(screenPoint, canvasRect)
                                : Vec2(canvasRect.worldToLocal({Canvas::screenToWorld(screenPoint), 0}));
    const Vec2 shifted = local + Vec2(offsetX, offsetY);
    return {round(shifted.x), round(shifted.y)};
}

Vec2 uiPositionOfWorld(const Camera* worldCamera, const Camera* uiCamera, const Node& canvasRect, Vec3 worldPoint,
                       int offsetX, int offsetY) {
    if (!worldCamera) {
        Log::error("The worldCamera passed in is Null.");
        // The same value as a real result at the rectangle's origin, so only the log tells them
        // apart.
        return Vec2(0);
    }
    return uiPositionOfScreen(Vec2(worldCamera->worldToScreen(worldPoint)), uiCamera, canvasRect, offsetX, offsetY);
}

Vec2 screenPositionOfWorld(const Camera* camera, const Node& canvasRect, Vec3 worldPoint, int offsetX, int offsetY) {
    // Tested here as well so that the log names this function's own parameter.
    if (!camera) {
        Log::error("The camera passed in is Null.");
        return Vec2(0);
    }
    return uiPositionOfWorld(camera, camera, canvasRect, worldPoint, offsetX, offsetY);
}

} // namespace brackwell::Common
