/*
 * Fits the camera's viewport to the safe area and can then adjust its field of view and position
 * to match.
 */
#include "presentation/layout/NotchedCameraViewport.h"

#include "common/device/MobileDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(NotchedCameraViewport) {
    FIELDS(baseFieldOfView, centerOnUIViewport, fixedWidthInsteadOfHeight);
}

void NotchedCameraViewport::refresh() {
    auto* camera = getComponent<Camera>();
    if (!camera) {
        return;
    }
    const Rect safe = MobileDevice::getSafeArea();
    // The viewport is in fractions of the screen, so pixels are divided by its size.
    camera->viewport = Rect::fromCorners(safe.min() / Canvas::screenSize(), safe.max() / Canvas::screenSize());
    if (fixedWidthInsteadOfHeight) {
        // A viewport height of 0.9 turns a base of 30 into 27.
        camera->fieldOfView = camera->viewport.height * baseFieldOfView;
    }
    if (centerOnUIViewport) {
        // Refreshed first, so that its rectangle matches the present safe area before its centre
        // is read.
        centerOnUIViewport->refresh();
        node().setWorldPosition({centerOnUIViewport->node().worldRect().center(), node().worldPosition().z});
    }
}

} // namespace brackwell
