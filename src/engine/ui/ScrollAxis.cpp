/*
 * Advances an offset in one of three ways: following a hold, springing back from beyond an end, or
 * coasting. During a hold dragBy() moves the offset while step() just samples its speed, so
 * release() leaves a speed to coast or spring with. The end of the range is not a wall: coasting
 * may cross it, and the spring takes over on the next step.
 */
#include "engine/ui/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace brackwell {

namespace {

// Speed decays exponentially, with about 7% left after one second.
constexpr float FRICTION_PER_SECOND = 2.6f;
constexpr float SPRING_FREQUENCY = 16;
constexpr float EDGE_GIVE = 0.55f;
// Must stay below 1, since unresisted() divides by the share of the view that is left.
constexpr float MAX_STRETCH_OF_VIEW = 0.95f;
constexpr float SPEED_SMOOTHING_SECONDS = 0.04f;
constexpr float REST_SPEED = 12;
constexpr float REST_DISTANCE = 1;

} // namespace

void ScrollAxis::setLengths(float viewLength, float contentLength) {
    // Read before the limit changes, because a smaller limit would itself look like an overshoot.
    const bool wasAtRest = !hold && !isMoving();
    view = std::max(viewLength, 1.0f);
    limit = std::max(contentLength - viewLength, 0.0f);
    if (wasAtRest) {
        position = std::min(position, limit);
    }
}

void ScrollAxis::jumpTo(float newOffset) {
    position = std::clamp(newOffset, 0.0f, limit);
    speed = 0;
    if (hold) {
        // Rebased so that the next dragBy() continues from the new offset, and so that the jump is
        // not taken for finger speed.
        hold->startOffset = position - hold->distance;
        hold->offsetAtLastStep = position;
    }
}

void ScrollAxis::grab() {
    // Catching a list in the middle of its bounce must not make it jump.
    const float stretch = overshoot();
    hold = Hold{.startOffset = position - stretch + unresisted(stretch), .offsetAtLastStep = position};
    speed = 0;
}

void ScrollAxis::dragBy(float distance) {
    if (!hold) {
        return;
    }
    hold->distance = distance;
    const float wanted = hold->startOffset + distance;
    const float inRange = std::clamp(wanted, 0.0f, limit);
    position = inRange + resisted(wanted - inRange);
}

void ScrollAxis::step(float seconds) {
    // A step of no length would divide by zero below.
    if (seconds <= 0) {
        return;
    }
    if (hold) {
        const float fingerSpeed = (position - hold->offsetAtLastStep) / seconds;
        // The smoothing does not depend on the frame rate. A finger that pauses before lifting
        // brings the speed down towards zero, so the list is not flung.
        speed += (fingerSpeed - speed) * (1 - std::exp(-seconds / SPEED_SMOOTHING_SECONDS));
        hold->offsetAtLastStep = position;
    } else if (overshoot() != 0) {
        springBack(seconds);
    } else if (speed != 0) {
        coast(seconds);
    }
}

float ScrollAxis::overshoot() const {
    return position - std::clamp(position, 0.0f, limit);
}

// However far the finger pulls, the stretch only approaches the length of the view.
float ScrollAxis::resisted(float pull) const {
    return std::copysign(view * (1 - 1 / (std::abs(pull) * EDGE_GIVE / view + 1)), pull);
}

// The inverse of resisted(): in a view of 100, a pull of 100 shows as a stretch of about 35.5, and
// that stretch gives back 100.
float ScrollAxis::unresisted(float stretch) const {
    const float fraction = std::min(std::abs(stretch) / view, MAX_STRETCH_OF_VIEW);
    return std::copysign(view * fraction / (EDGE_GIVE * (1 - fraction)), stretch);
}

// The exact solution of a critically damped spring, so that a long frame cannot make it unstable.
void ScrollAxis::springBack(float seconds) {
    const float stretch = overshoot();
    const float edge = std::clamp(position, 0.0f, limit);
    // Taken from the old speed and stretch, which both results below depend on.
    const float push = speed + SPRING_FREQUENCY * stretch;
    const float decay = std::exp(-SPRING_FREQUENCY * seconds);
    const float newStretch = (stretch + push * seconds) * decay;
    speed = (speed - SPRING_FREQUENCY * push * seconds) * decay;
    position = edge + newStretch;
    // Both must be small, since a fast bounce can be close to the edge without being at rest.
    if (std::abs(newStretch) < REST_DISTANCE && std::abs(speed) < REST_SPEED) {
        position = edge;
        speed = 0;
    }
}

void ScrollAxis::coast(float seconds) {
    speed *= std::exp(-FRICTION_PER_SECOND * seconds);
    if (std::abs(speed) < REST_SPEED) {
        speed = 0;
    }
    position += speed * seconds;
}

} // namespace brackwell
