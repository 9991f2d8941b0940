/*
 * Derives physical sizes from the screen size in pixels and the window's dots per inch. Two
 * results are kept: the area, worked out in init and 0 until then, and the safe area, read on
 * demand.
 */
#include "common/device/MobileDevice.h"

#include "common/math/Numbers.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Canvas.h"
#include "platform/Platform.h"

#include <algorithm>

namespace brackwell::MobileDevice {
namespace {

constexpr float BASE_DOTS_PER_INCH = 160;

float area = 0;
Rect safeArea;
Vec2 screenOfSafeArea{0};

} // namespace

void init() {
    area = screenWidthInches() * screenHeightInches();
    safeArea = {};
    setDragThreshold();
}

// A threshold of 10 becomes 20 at 320 dots per inch. At 80 it would shrink to 5, so the larger
// value, 10, is kept. The calculation starts from the threshold in force, so each call builds on
// the last.
void setDragThreshold() {
    const int designed = EventSystem::dragThreshold();
    const float scaled = Common::round(dotsPerInch() * static_cast<float>(designed) / BASE_DOTS_PER_INCH);
    EventSystem::setDragThreshold(std::max(designed, static_cast<int>(scaled)));
}

float dotsPerInch() {
    return Platform::window().dpi();
}

float screenWidthInches() {
    return Canvas::screenSize().x / dotsPerInch();
}

float screenHeightInches() {
    return Canvas::screenSize().y / dotsPerInch();
}

float squareInches() {
    return area;
}

bool isSmall() {
    return screenWidthInches() < MINIMUM_TABLET_WIDTH_INCHES;
}

float aspectRatio() {
    return Canvas::screenSize().x / Canvas::screenSize().y;
}

float effectiveScreenWidth() {
    return Canvas::WIDTH;
}

float effectiveScreenHeight() {
    // An aspect ratio of 0.5 gives a height of twice the fixed canvas width.
    return effectiveScreenWidth() / aspectRatio();
}

float getUIPixelsFromScreenPixels(float pixels) {
    return pixels / Canvas::pixelsPerUnit();
}

Rect getSafeArea() {
    // An empty rectangle means that nothing has been read yet, which is why init resets it. A
    // changed screen size also forces a new reading.
    if (safeArea == Rect{} || screenOfSafeArea != Canvas::screenSize()) {
        const ScreenArea pixels = Platform::window().safeArea();
        safeArea = Rect::fromCorners(Vec2(pixels.x, pixels.y), Vec2(pixels.x + pixels.width, pixels.y + pixels.height));
        screenOfSafeArea = Canvas::screenSize();
    }
    return safeArea;
}

} // namespace brackwell::MobileDevice
