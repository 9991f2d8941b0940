// The measures of the screen that layouts decide on: its physical size, its shape, and the part that is safe to use.
#pragma once

#include "engine/core/Math.h"

namespace brackwell::MobileDevice {

constexpr float MINIMUM_TABLET_WIDTH_INCHES = 3.5f;

void init();
// Widens the event system's threshold on a dense screen, so that a drag begins after the same distance in inches.
void setDragThreshold();

float dotsPerInch();
float screenWidthInches();
float screenHeightInches();
// As of init.
float squareInches();
// A phone, as against a tablet.
bool isSmall();
constexpr bool isCrappy() {
    return false;
}

// Width over height, so below 1 in portrait.
float aspectRatio();
// In canvas units.
float effectiveScreenWidth();
float effectiveScreenHeight();
float getUIPixelsFromScreenPixels(float pixels);

// In pixels from the bottom-left corner. It is read once for each size of the screen.
Rect getSafeArea();

} // namespace brackwell::MobileDevice
