/*
 * Turns an arm between two angles as the meter's points change. A gain springs to the angle for
 * the new fullness, and a loss bounces back to the empty angle.
 */
#include "game/meters/RotatingCollectionMeter.h"

#include "common/scene/TransformExt.h"
#include "engine/animation/Tween.h"
#include "engine/templates/Describe.h"

#include <cmath>

namespace brackwell {

namespace {

constexpr float SWING_SECONDS = 1;

} // namespace

DESCRIBE(RotatingCollectionMeter) {
    BASE(CollectionMeter);
    FIELDS(emptyRotationZ, fullRotationZ, meterArm);
}

void RotatingCollectionMeter::awake() {
    setArmRotation(emptyRotationZ);
    CollectionMeter::awake();
}

void RotatingCollectionMeter::setPoints(int value) {
    // Must be read before the base class stores the new value. An unchanged value counts as
    // rising.
    const bool isRising = points() <= 0 || value >= points();
    CollectionMeter::setPoints(value);

    // Brings the angle into the range -180 to 180: 270 becomes -90, so the arm does not swing the
    // long way round.
    const float from = std::remainder(meterArm->localEulerAngles().z, 360.f);
    const float to = isRising ? std::lerp(emptyRotationZ, fullRotationZ, fullness()) : emptyRotationZ;
    Tween::stop(*meterArm);
    Tween::value(*meterArm, from, to, [this](float angle) { setArmRotation(angle); },
                 {.time = SWING_SECONDS, .ease = isRising ? Ease::OUT_ELASTIC : Ease::OUT_BOUNCE});
}

void RotatingCollectionMeter::setArmRotation(float value) {
    TransformExt::setZRotation(*meterArm, value);
}

} // namespace brackwell
