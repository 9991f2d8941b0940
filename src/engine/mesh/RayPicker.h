// Carries touches from the flat interface into a camera's view. A press and a release whose rays both meet the same
// collider first are a click on that collider.
#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace brackwell {

class Camera;

// A box that stands on its node's origin.
class Collider : public Component {
public:
    Vec3 extent{1};
    Event<> onClick;

    // How far along the way between two world points the box is entered, from 0 to 1.
    std::optional<float> entryBetween(Vec3 from, Vec3 to) const;
};

// Its rectangle takes the touches, and should cover the camera's viewport.
class RayPicker : public Component, public TouchTarget, public PointerClickHandler {
public:
    Ref<Camera> camera;

    Collider* colliderAt(Vec2 screenPoint) const;
    void onPointerClick(const PointerEvent& event) override;
};

} // namespace brackwell
