/*
 * Sets the viewport camera's rectangle at each update from where the UI camera sees the two
 * markers, and leaves it alone while a reference is missing.
 */
#include "common/pictures/UICameraViewport.h"

#include "engine/render/Canvas.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(UICameraViewport) {
    FIELDS(uiCamera, viewportCamera, topLeft, bottomRight);
}

} // namespace brackwell

void UICameraViewport::update() {
    using namespace brackwell;
    if (!uiCamera || !viewportCamera || !topLeft || !bottomRight) {
        return;
    }
    const Vec2 first = Vec2(uiCamera->worldToScreen(topLeft->worldPosition())) / Canvas::screenSize();
    const Vec2 second = Vec2(uiCamera->worldToScreen(bottomRight->worldPosition())) / Canvas::screenSize();
    // Markers at (0.2, 0.9) and (0.6, 0.4) give the corners (0.2, 0.4) and (0.6, 0.9).
    viewRect = Rect::fromCorners({first.x, second.y}, {second.x, first.y});
    viewportCamera->viewport = viewRect;
}
