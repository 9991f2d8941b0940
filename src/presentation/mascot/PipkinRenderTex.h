// Shows Pipkin in an image. His texture is as large as the screen, and the image takes just the part that he is in.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace brackwell {

class RawImage;

class PipkinRenderTex : public Component {
public:
    // Whether some image shows him, and every one that does is where ambient motion is held still.
    static bool isEverySightHeld();

private:
    DESCRIBED;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    static inline std::vector<PipkinRenderTex*> showing;

    Ref<RawImage> rawImage;
};

} // namespace brackwell
