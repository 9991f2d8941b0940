// The one animated figure of Pipkin. A camera draws it into a texture, and only while some image shows that texture.
// His beak and wing move while one of his lines is playing.
#pragma once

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

    void awake() override { instance = this; }
    void start() override;
    void update() override;

    Ref<Animator> voice;
};

} // namespace brackwell
