// Fades a label, a group and an image up and down together. Each is switched off while invisible, and takes touches
// only while more than half visible.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class CanvasGroup;
class Image;
class Label;

class AlphaFader : public Component {
public:
    float minAlpha = 0;
    float maxAlpha = 1;
    float defaultAlpha = 0;
    float fadeUpTime = 1;
    float fadeDownTime = 1;
    bool changeInteractivity = true;
    // Each may be missing.
    Ref<Label> label;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> image;

    float alpha() const { return appliedAlpha.value_or(defaultAlpha); }
    void setAlpha(float newAlpha);

    // Whether anything shows, rather than whether the node is on.
    bool isActive() const { return alpha() != 0; }
    bool isInteractive() const { return alpha() > 0.5f; }
    bool isFading() const { return !fade.isDone(); }

    void fadeUp();
    void fadeDown();
    // Takes the place of a fade in progress.
    void startFade(float newAlpha, float time);
    Task<> waitForFade();

private:
    void awake() override;

    std::optional<float> appliedAlpha;
    Task<> fade;
};

} // namespace brackwell
