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
// His texture sees the whole canvas, at this share of the screen's pixels. No sight shows him larger: the largest are
// the menu's on a tall phone and his dialog's, which show his figure's 936 units in about 620. Any finer, and each of
// his poses would cost twice the pixels for nothing that can be seen.
constexpr float LARGEST_SIGHT = 0.7F;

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
    const IVec2 pixels(glm::ceil(Canvas::screenSize() * LARGEST_SIGHT));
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
