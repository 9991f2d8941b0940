/*
 * Puts the node at its off position on awake, then tweens one anchored coordinate between there
 * and the on position.
 */
#include "presentation/widgets/EdgeSlider.h"

#include "common/scene/TransformExt.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(EdgeSlider) {
    FIELDS(direction, onPosition, offPosition);
}

void EdgeSlider::awake() {
    isReady = true;
    setPos(offPosition);
}

void EdgeSlider::slide(bool isOn, Callback<> finishedCallback) {
    // Before awake the request is dropped, and its callback with it.
    if (!isReady) {
        Log::warning("slide not ready");
        return;
    }
    // The new slide starts from wherever the stopped one left the node, so turning back halfway
    // makes no jump, though it still takes the full SLIDE_TIME.
    Tween::stop(node());
    const Vec2 position = node().anchoredPosition();
    Tween::value(
        *this, direction == Direction::VERTICAL ? position.y : position.x, isOn ? onPosition : offPosition,
        [this](float pos) { setPos(pos); },
        {.time = SLIDE_TIME, .ease = isOn ? Ease::OUT_QUAD : Ease::IN_QUAD, .onComplete = std::move(finishedCallback)});
}

void EdgeSlider::setPos(float pos) {
    if (direction == Direction::VERTICAL) {
        TransformExt::setY(node(), pos);
    } else {
        TransformExt::setX(node(), pos);
    }
}

} // namespace brackwell
