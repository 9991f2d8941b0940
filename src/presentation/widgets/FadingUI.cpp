/*
 * Runs a fade as a task that waits a frame and then starts a tween on the group. A new target or a
 * set alpha first stops both.
 */
#include "presentation/widgets/FadingUI.h"

#include "common/math/Geometry.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/render/CanvasGroup.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(FadingUI) {
    FIELDS(canvasGroup);
}

void FadingUI::fadeTo(float value, float time) {
    // The target starts at -1, outside the range of an alpha, so that a first request for 0 isn't
    // taken for a repeat.
    if (Common::approximately(value, targetValue)) {
        return;
    }
    targetValue = value;
    stopFade();
    fade = runFade(value, time);
}

void FadingUI::setAlpha(float value) {
    stopFade();
    canvasGroup->setActive(value != 0);
    canvasGroup->alpha = value;
}

Task<> FadingUI::runFade(float value, float time) {
    canvasGroup->setActive(true);
    co_await nextFrame();
    Log::info("FadingUI fade to {0} on {1}", value, node().name);
    CanvasGroup* group = canvasGroup;
    // Starts from the alpha of that moment, so a fade that was interrupted carries on without a
    // jump.
    Tween::value(*canvasGroup, group->alpha, value, [group](float alpha) { group->alpha = alpha; },
                 {.time = time, .ease = Ease::IN_OUT_QUAD, .onComplete = {group, [group] {
                                                                              group->setActive(group->alpha != 0);
                                                                          }}});
}

// Both are needed: the task may still be waiting for its frame, with no tween begun, or it may
// have ended and left the tween running.
void FadingUI::stopFade() {
    fade.cancel();
    Tween::stop(canvasGroup->node());
}

} // namespace brackwell
