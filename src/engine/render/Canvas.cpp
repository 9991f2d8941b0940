/*
 * Converts between window pixels and canvas units, using one scale for both axes and the window's
 * centre as origin.
 */
#include "engine/render/Canvas.h"

#include "engine/templates/Describe.h"
#include "platform/Platform.h"

namespace brackwell {
namespace {

constexpr Vec2 SIZE_WITHOUT_WINDOW(1080, 1920);

} // namespace

DESCRIBE(Canvas) {}

Vec2 Canvas::screenSize() {
    if (!Platform::isInstalled<Window>()) {
        return SIZE_WITHOUT_WINDOW;
    }
    // At least one pixel a side, since size() divides by the width and screenToWorld() by the
    // scale.
    return glm::max(Vec2(Platform::window().width(), Platform::window().height()), 1.0F);
}

float Canvas::pixelsPerUnit() {
    const Vec2 screen = screenSize();
    // The tighter axis decides. A window of 1600 by 1200 gives min(1.48, 0.83), so the canvas
    // covers 900 pixels of the width. There size() is held at 1440 units, as 810 would follow from
    // the shape.
    return std::min(screen.x / WIDTH, screen.y / MIN_HEIGHT);
}

Vec2 Canvas::size() {
    const Vec2 screen = screenSize();
    return {WIDTH, std::max(MIN_HEIGHT, WIDTH * screen.y / screen.x)};
}

Rect Canvas::screenRect() {
    return Rect::fromCorners(worldToScreen(-size() / 2.0F), worldToScreen(size() / 2.0F));
}

Vec2 Canvas::screenToWorld(Vec2 screenPoint) {
    return (screenPoint - screenSize() / 2.0F) / pixelsPerUnit();
}

Vec2 Canvas::worldToScreen(Vec2 worldPoint) {
    return worldPoint * pixelsPerUnit() + screenSize() / 2.0F;
}

} // namespace brackwell
