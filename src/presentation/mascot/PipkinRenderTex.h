// Shows Pipkin in an image. His texture is as large as the screen, and the image takes just the part that he is in.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class RawImage;

class PipkinRenderTex : public Component {
private:
    DESCRIBED;

    void awake() override;
    void lateUpdate() override;

    Ref<RawImage> rawImage;
};

} // namespace brackwell
