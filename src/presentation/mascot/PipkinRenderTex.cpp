/*
 * Points an image at the texture of the figure's camera and keeps it cropped to the figure's
 * rectangle. Enabled instances share the list showing, which isEverySightHeld reads; it holds
 * plain pointers, so onDisable must take each one out again.
 */
#include "presentation/mascot/PipkinRenderTex.h"

#include "common/pictures/RenderTexToUIImage.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RawImage.h"
#include "engine/render/RenderTexture.h"
#include "engine/templates/Describe.h"
#include "presentation/mascot/PipkinFigure.h"

#include <algorithm>

namespace brackwell {

DESCRIBE(PipkinRenderTex) {
    FIELDS(rawImage);
}

void PipkinRenderTex::awake() {
    rawImage->setActive(true);
}

void PipkinRenderTex::onEnable() {
    showing.push_back(this);
}

void PipkinRenderTex::onDisable() {
    std::erase(showing, this);
}

bool PipkinRenderTex::isEverySightHeld() {
    // all_of is true for an empty list, so the case of no image at all is ruled out first.
    return !showing.empty() && std::ranges::all_of(showing, [](const PipkinRenderTex* sight) {
        Time::AmbientHold* hold = sight->node().findAmbientHold();
        return hold && hold->isHeld();
    });
}

// On every frame, since the window may change its shape.
void PipkinRenderTex::lateUpdate() {
    const Camera* camera = PipkinFigure::instance ? PipkinFigure::instance->view->cam.get() : nullptr;
    if (!camera || !camera->targetTexture) {
        return;
    }
    const auto toUv = [camera](Vec2 world) {
        // Turns pixels into shares of the camera's picture: x = 300 in one 600 wide gives 0.5.
        return Vec2(camera->worldToScreen({world, 0})) / camera->pixelRect().size();
    };
    const Rect figure = PipkinFigure::instance->node().worldRect();
    rawImage->texture = camera->targetTexture;
    rawImage->uvRect = Rect::fromCorners(toUv(figure.min()), toUv(figure.max()));
}

} // namespace brackwell
