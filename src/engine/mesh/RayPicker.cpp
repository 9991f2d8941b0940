/*
 * Casts a segment from the near to the far clip plane through a screen point, finds the box it
 * enters first, and fires that box's onClick when press and release agree on it.
 */
#include "engine/mesh/RayPicker.h"

#include "engine/render/Camera.h"
#include "engine/templates/Describe.h"

#include <algorithm>

namespace brackwell {

DESCRIBE(Collider) {
    FIELDS(extent, onClick);
}

DESCRIBE(RayPicker) {
    FIELDS(camera);
}

std::optional<float> Collider::entryBetween(Vec3 from, Vec3 to) const {
    // Lowered by half the height, so that the box is centred on zero.
    const Vec3 start = node().worldToLocal(from) - Vec3(0, extent.y / 2, 0);
    const Vec3 way = node().worldToLocal(to) - node().worldToLocal(from);
    float entry = 0;
    float exit = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = extent[axis] / 2;
        // Each axis narrows the stretch inside the box: with half 1, start 4 and way -8 it runs
        // from 0.375 to 0.625. A zero way can't be divided by, so there only the start decides.
        if (way[axis] != 0) {
            const float low = (-half - start[axis]) / way[axis];
            const float high = (half - start[axis]) / way[axis];
            entry = std::max(entry, std::min(low, high));
            exit = std::min(exit, std::max(low, high));
        } else if (std::abs(start[axis]) > half) {
            return std::nullopt;
        }
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

Collider* RayPicker::colliderAt(Vec2 screenPoint) const {
    if (!camera->pixelRect().contains(screenPoint)) {
        return nullptr;
    }
    const Vec3 from = camera->screenToWorld({screenPoint, camera->nearClip});
    const Vec3 to = camera->screenToWorld({screenPoint, camera->farClip});
    Collider* nearest = nullptr;
    float nearestEntry = 1;
    for (Collider* collider : camera->root->getComponentsInChildren<Collider>()) {
        // Entries are fractions of one shared segment, so they compare across nodes of any scale.
        if (const std::optional<float> entry = collider->entryBetween(from, to); entry && *entry < nearestEntry) {
            nearest = collider;
            nearestEntry = *entry;
        }
    }
    return nearest;
}

void RayPicker::onPointerClick(const PointerEvent& event) {
    Collider* collider = colliderAt(event.position);
    if (collider && collider == colliderAt(event.pressPosition)) {
        collider->onClick();
    }
}

} // namespace brackwell
