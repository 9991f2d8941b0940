// The one animated figure of Pipkin. A camera draws it into a texture, and only while some image shows that texture.
// His beak and wing move while one of his lines is playing.
#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace brackwell {

class Animator;
class RenderTexToUIImage;

class PipkinFigure : public Component {
public:
    static inline Ref<PipkinFigure> instance;

    Ref<RenderTexToUIImage> view;

private:
    DESCRIBED;

    void awake() override;
    void onDestroy() override;
    void start() override;
    void update() override;

    Ref<Animator> voice;
    // His idle sway stands while he is seen only where ambient motion is held still, as on the menu under a dialog.
    Time::AmbientHold ambientHold{isSeenOnlyWhereHeld};

    static bool isSeenOnlyWhereHeld();
};

} // namespace brackwell
