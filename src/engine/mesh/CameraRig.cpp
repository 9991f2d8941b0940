/*
 * Glides a camera between rigs by mixing a shot of focus, angles, distance and frame, then aiming
 * the camera from it. The first active rig in the list is the target, and a new target blends from
 * the shot as it stands, so a change in mid-blend makes no jump.
 */
#include "engine/mesh/CameraRig.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/templates/Describe.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace brackwell {
namespace {

// Of the distance to the focus. A near plane that follows it keeps depths precise from afar.
constexpr float NEAR_CLIP_SHARE = 0.25f;

// Wraps each difference into -180 to 180: from 350 to 10 is -340, which becomes 20.
Vec3 shortestTurn(Vec3 from, Vec3 to) {
    return glm::mod(to - from + 180.0f, 360.0f) - 180.0f;
}

} // namespace

DESCRIBE(CameraRig) {
    FIELDS(distance, frame);
}

DESCRIBE(CameraBlender) {
    FIELDS(camera, rigs, blendSeconds);
}

void CameraBlender::lateUpdate() {
    const auto active = std::ranges::find_if(rigs, [](const Ref<CameraRig>& rig) { return rig->isActive(); });
    if (active == rigs.end()) {
        return;
    }
    if (active->get() != target.get()) {
        // The very first target has nothing to blend from, so the camera goes straight to it.
        progress = target ? 0 : 1;
        target = *active;
        from = shot;
    }
    progress = std::min(progress + Time::deltaTime() / blendSeconds, 1.0f);
    const float share = glm::smoothstep(0.0f, 1.0f, progress);
    shot = {glm::mix(from.focus, target->node().worldPosition(), share),
            from.angles + shortestTurn(from.angles, target->node().worldEulerAngles()) * share,
            glm::mix(from.distance, target->distance, share), glm::mix(from.frame, target->frame, share)};
    aimCamera();
}

void CameraBlender::aimCamera() const {
    Node& eye = camera->node();
    eye.setWorldEulerAngles(shot.angles);
    // The angles are set first, because the step back follows the z axis that they give.
    eye.setWorldPosition(shot.focus - glm::normalize(Vec3(eye.worldMatrix()[2])) * shot.distance);

    const Vec2 pixels = glm::max(camera->pixelRect().size(), 1.0f);
    // A frame 4 wide and 2 high in 100 by 200 pixels needs a height of max(2, 4 * 200 / 100) = 8.
    const float height = std::max(shot.frame.y, shot.frame.x * pixels.y / pixels.x);
    camera->fieldOfView = glm::degrees(2 * std::atan(height / 2 / shot.distance));
    camera->nearClip = shot.distance * NEAR_CLIP_SHARE;
}

} // namespace brackwell
