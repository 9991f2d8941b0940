/*
 * Drives one alpha value into an optional label, image and canvas group, either directly or
 * through a tween that calls setAlpha with each value.
 */
#include "presentation/widgets/AlphaFader.h"

#include "engine/animation/Tween.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"

namespace brackwell {

DESCRIBE(AlphaFader) {
    FIELDS(minAlpha, maxAlpha, defaultAlpha, fadeUpTime, fadeDownTime, changeInteractivity, label, canvasGroup, image);
    HANDLERS(fadeUp, fadeDown);
}

// A fader on a hidden node is woken by its own first fade, which the default must not undo.
void AlphaFader::awake() {
    if (!appliedAlpha) {
        setAlpha(defaultAlpha);
    }
}

void AlphaFader::setAlpha(float newAlpha) {
    // Stored before anything is activated: if that wakes this fader, awake finds a value and
    // leaves the default alone.
    appliedAlpha = newAlpha;
    for (Graphic* graphic : std::initializer_list<Graphic*>{label, image}) {
        if (graphic) {
            graphic->setActive(isActive());
            graphic->setAlpha(newAlpha);
            // Without this option, the raycast settings stay as they were.
            if (changeInteractivity) {
                graphic->raycast = isInteractive();
            }
        }
    }
    if (canvasGroup) {
        canvasGroup->setActive(isActive());
        canvasGroup->alpha = newAlpha;
        if (changeInteractivity) {
            canvasGroup->blocksRaycasts = isInteractive();
        }
    }
}

void AlphaFader::fadeUp() {
    startFade(maxAlpha, fadeUpTime);
}

void AlphaFader::fadeDown() {
    startFade(minAlpha, fadeDownTime);
}

void AlphaFader::startFade(float newAlpha, float time) {
    // The old tween must go first, or both would set the alpha. The new one starts from the
    // current alpha, so turning round halfway makes no jump.
    fade.cancel();
    fade = Tween::value(*this, alpha(), newAlpha, [this](float value) { setAlpha(value); }, {.time = time});
}

Task<> AlphaFader::waitForFade() {
    // Checks the fader and not one particular tween, so a fade that replaces the current one is
    // waited for too.
    co_await waitUntil([this] { return !isFading(); });
}

} // namespace brackwell
