#include "platform/PlatformOptions.h"

#include <algorithm>

namespace brackwell {

float PlatformOptions::dpiAt(int screenWidth, int screenHeight) const {
    constexpr float PHONE_WIDTH_INCHES = 2.57f;
    constexpr float TABLET_WIDTH_INCHES = 5.82f;
    constexpr float NARROWEST_TABLET_ASPECT = 0.68f;
    if (dpi > 0) {
        return dpi;
    }
    const auto pixels = static_cast<float>(screenWidth);
    const bool isTablet = pixels >= NARROWEST_TABLET_ASPECT * static_cast<float>(screenHeight);
    // A window that is wider than it is high is no denser for that.
    return std::min(pixels, static_cast<float>(screenHeight)) / (isTablet ? TABLET_WIDTH_INCHES : PHONE_WIDTH_INCHES);
}

} // namespace brackwell
