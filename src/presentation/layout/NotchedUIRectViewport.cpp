/*
 * Insets the node's edges by the margins around the safe area, converted from screen pixels to
 * interface units.
 */
#include "presentation/layout/NotchedUIRectViewport.h"

#include "common/device/MobileDevice.h"
#include "common/scene/TransformExt.h"
#include "engine/render/Canvas.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(NotchedUIRectViewport) {
    BASE(DynamicUIComponent);
}

void NotchedUIRectViewport::refresh() {
    const Rect safe = MobileDevice::getSafeArea();
    // On a screen 1000 wide, a safe area from 50 to 960 leaves 40 here, and safe.x is 50.
    const Vec2 beyond = Canvas::screenSize() - safe.max();
    const auto units = MobileDevice::getUIPixelsFromScreenPixels;
    TransformExt::setOffsets(node(), units(beyond.y), units(safe.y), units(safe.x), units(beyond.x));
}

} // namespace brackwell
