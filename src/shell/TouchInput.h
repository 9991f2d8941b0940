// Remembers where the screen was last touched, and listens for the series of taps that opens the developer panel.
// Positions are screen pixels from the bottom-left corner.
#pragma once

#include "engine/core/Math.h"

namespace brackwell::TouchInput {

inline constexpr int DEV_PANEL_TOUCH_COUNT = 7;
inline constexpr float TOUCH_AREA_INCHES = 0.125f;

// Once a frame.
void update();

// Kept after the touch has ended.
Vec2 lastPosition();
bool isTouching();
Vec2 position();

// A beta tester has just tapped one spot seven times, quickly.
bool isDevPanelGesture();

} // namespace brackwell::TouchInput
