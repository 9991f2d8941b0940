#include "presentation/mascot/PipkinRenderTex.h"

#include "common/pictures/RenderTexToUIImage.h"
#include "engine/render/Camera.h"
#include "engine/render/RawImage.h"
#include "engine/render/RenderTexture.h"
#include "engine/templates/Describe.h"
#include "presentation/mascot/PipkinFigure.h"

namespace brackwell {

DESCRIBE(PipkinRenderTex) {
    FIELDS(rawImage);
}

void PipkinRenderTex::awake() {
    rawImage->setActive(true);
}

// On every frame, since the window may change its shape.
void PipkinRenderTex::lateUpdate() {
    const Camera* camera = PipkinFigure::instance ? PipkinFigure::instance->view->cam.get() : nullptr;
    if (!camera || !camera->targetTexture) {
        return;
    }
    const auto toUv = [camera](Vec2 world) {
        return Vec2(camera->worldToScreen({world, 0})) / camera->pixelRect().size();
    };
    const Rect figure = PipkinFigure::instance->node().worldRect();
    rawImage->texture = camera->targetTexture;
    rawImage->uvRect = Rect::fromCorners(toUv(figure.min()), toUv(figure.max()));
}

} // namespace brackwell
