// Fades a group to a target alpha, and switches it off once it is invisible. Asking again for the last target does
// nothing, so a caller may ask on every frame.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class CanvasGroup;

class FadingUI : public Component {
public:
    Ref<CanvasGroup> canvasGroup;

    void fadeTo(float value, float time);
    // Stops any fade. It does not count as a target for fadeTo.
    void setAlpha(float value);

private:
    Task<> runFade(float value, float time);
    void stopFade();

    float targetValue = -1;
    Task<> fade;
};

} // namespace brackwell
