// Places from which a perspective camera can look, and the component that glides the camera to whichever of them is
// active. A rig says what must be seen rather than through which lens, so it suits a viewport of any shape.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Camera;

// Its node stands at what is looked at, with its z axis along the line of sight.
class CameraRig : public Component {
public:
    float distance = 1;
    // The width and height about the node that stay in view.
    Vec2 frame{1};
};

class CameraBlender : public Component {
public:
    Ref<Camera> camera;
    std::vector<Ref<CameraRig>> rigs;
    float blendSeconds = 1;

    bool isBlending() const { return progress < 1; }

private:
    struct Shot {
        Vec3 focus{0};
        Vec3 angles{0};
        float distance = 1;
        Vec2 frame{1};
    };

    // After the viewport has been fitted.
    void lateUpdate() override;
    void aimCamera() const;

    Ref<CameraRig> target;
    Shot from, shot;
    float progress = 1;
};

} // namespace brackwell
