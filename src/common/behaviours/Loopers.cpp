/*
 * Turns a pair of bounds into a moving value and writes it to the node at every update, replacing
 * what was set there before. The base class's swing adds the shared speed and offset, so each
 * subclass supplies only its bounds and the property to write.
 */
#include "common/behaviours/Loopers.h"

#include "common/math/Geometry.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(Looper) {
    FIELDS(speed, offset);
}

DESCRIBE(AlphaLooper) {
    BASE(Looper);
    FIELDS(alpha1, alpha2);
}

DESCRIBE(PositionLooper) {
    BASE(Looper);
    FIELDS(position1, position2);
}

DESCRIBE(PositionLooper3D) {
    BASE(Looper);
    FIELDS(position1, position2);
}

DESCRIBE(RotateLooper) {
    BASE(Looper);
    FIELDS(direction, minAngle, maxAngle);
}

DESCRIBE(ScaleLooper) {
    BASE(Looper);
    FIELDS(scale1, scale2);
}

float Looper::swing(float from, float to) const {
    return Common::pulsateBetween(from, to, speed, offset);
}

Vec3 Looper::swing(Vec3 from, Vec3 to) const {
    return Common::pulsateBetween(from, to, speed, offset);
}

// A node may have a graphic, a group or both; whichever is present gets the same alpha.
void AlphaLooper::update() {
    const float alpha = swing(alpha1, alpha2);
    if (auto* graphic = getComponent<Graphic>()) {
        graphic->setAlpha(alpha);
    }
    if (auto* group = getComponent<CanvasGroup>()) {
        group->alpha = alpha;
    }
}

void PositionLooper::update() {
    node().setLocalPosition(swing(Vec3(position1, 0), Vec3(position2, 0)));
}

void PositionLooper3D::update() {
    // Stays put until both markers are set. Their positions are read anew each time, so the path
    // follows them.
    if (position1 && position2) {
        node().setWorldPosition(swing(position1->worldPosition(), position2->worldPosition()));
    }
}

void RotateLooper::update() {
    // The direction is scaled by the angle: (0, 0, 1) with bounds of -30 and 30 swings between (0,
    // 0, -30) and (0, 0, 30). The default direction of zero holds the rotation at zero.
    node().setLocalEulerAngles(direction * swing(minAngle, maxAngle));
}

void ScaleLooper::update() {
    const float scale = swing(scale1, scale2);
    node().setLocalScale({scale, scale, 1});
}

} // namespace brackwell
