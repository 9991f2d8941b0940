#include "presentation/mascot/PipkinFigure.h"

#include "common/pictures/RenderTexToUIImage.h"
#include "engine/animation/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/templates/Describe.h"
#include "presentation/sound/Sound.h"

namespace brackwell {

DESCRIBE(PipkinFigure) {
    FIELDS(view, voice);
}

void PipkinFigure::start() {
    const IVec2 pixels(Canvas::screenSize());
    view->width = pixels.x;
    view->height = pixels.y;
    view->refresh();
}

void PipkinFigure::update() {
    voice->setFlag("Speaking", Sound::isVoiceSpeaking());
}

} // namespace brackwell
