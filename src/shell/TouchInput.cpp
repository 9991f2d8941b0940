#include "shell/TouchInput.h"

#include "common/device/MobileDevice.h"
#include "common/math/Numbers.h"
#include "common/time/GameTimer.h"
#include "engine/input/Input.h"
#include "shell/dev/DevPanel.h"

namespace brackwell::TouchInput {
namespace {

constexpr float SERIES_GAP_SECONDS = 0.3f;

Vec2 lastTouch{0};
Vec2 seriesTouchPosition{0};
int touchSeries = 0;
std::optional<GameTimer> devPanelTimer;

void countTap() {
    if (touchSeries == 0) {
        seriesTouchPosition = lastTouch;
    }
    const int touchAreaPixels = Common::roundToInt(MobileDevice::dotsPerInch() * TOUCH_AREA_INCHES);
    if (glm::distance(lastTouch, seriesTouchPosition) <= static_cast<float>(touchAreaPixels)) {
        ++touchSeries;
        devPanelTimer.emplace(SERIES_GAP_SECONDS);
    }
}

} // namespace

void update() {
    lastTouch = lastPosition();
    if (!DevPanel::isAllowed()) {
        return;
    }
    // A press in the frame in which the series lapses belongs to neither series.
    const bool hasLapsed = touchSeries > 0 && devPanelTimer->isExpired();
    if (Input::wasPointerPressed() && !hasLapsed) {
        countTap();
    }
    if (hasLapsed) {
        touchSeries = 0;
    }
}

// Input is handled before the frame's updates, so a touch in progress is read afresh.
Vec2 lastPosition() {
    return isTouching() || Input::wasPointerReleased() ? position() : lastTouch;
}

bool isTouching() {
    return Input::isPointerDown();
}

Vec2 position() {
    return Input::pointerPosition();
}

bool isDevPanelGesture() {
    return touchSeries == DEV_PANEL_TOUCH_COUNT;
}

} // namespace brackwell::TouchInput
