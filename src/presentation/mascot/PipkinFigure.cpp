#include "presentation/mascot/PipkinFigure.h"

#include "common/pictures/RenderTexToUIImage.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderTexture.h"
#include "engine/templates/Describe.h"
#include "presentation/mascot/PipkinRenderTex.h"
#include "presentation/sound/Sound.h"

namespace brackwell {
namespace {

constexpr float DRIFT_PIXELS = 0.5F;

} // namespace

DESCRIBE(PipkinFigure) {
    FIELDS(view, voice);
}

void PipkinFigure::awake() {
    instance = this;
    node().setAmbientHold(&ambientHold);
}

void PipkinFigure::onDestroy() {
    node().setAmbientHold(nullptr);
}

bool PipkinFigure::isSeenOnlyWhereHeld() {
    return PipkinRenderTex::isEverySightHeld();
}

void PipkinFigure::start() {
    const IVec2 pixels(Canvas::screenSize());
    view->width = pixels.x;
    view->height = pixels.y;
    view->refresh();
    // His idle sway is slow: redrawn for every sliver of a pixel, he would cost as much as the screen around him.
    view->cam->targetTexture->driftAllowance = DRIFT_PIXELS;
}

void PipkinFigure::update() {
    voice->setFlag("Speaking", Sound::isVoiceSpeaking());
}

} // namespace brackwell
