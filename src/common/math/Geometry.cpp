/*
 * Computes interpolations, distances, pulses and angles for points and sizes. Only the pulses
 * depend on more than their arguments, as they follow the ambient clock. The rotation helpers
 * belong together: setRotationToNearestTween expects a target already raised by
 * verifySafeRotationTweenValues, and raises the start itself in the same way.
 */
#include "common/math/Geometry.h"

#include "common/math/FastTrig.h"
#include "common/math/Numbers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace brackwell::Common {
namespace {

constexpr float FULL_TURN = 360;
constexpr float HALF_TURN = 180;

} // namespace

double lerp(double a, double b, float t) {
    return a + (b - a) * t;
}

// Halfway from 10 to 13 gives 11, and halfway from 13 to 10 gives 12, because the step of 1.5 is
// cut to 1 in both directions.
int64_t lerp(int64_t a, int64_t b, float t) {
    // Neither the difference nor the sum may fit in 64 bits when the ends are far apart.
    const double step = std::trunc(t * (static_cast<double>(b) - static_cast<double>(a)));
    const long double value = static_cast<long double>(a) + step;
    // Where long double is no wider than double, the maximum rounds up to 2^63, which no longer
    // fits, so equality must be caught as well.
    if (value >= static_cast<long double>(std::numeric_limits<int64_t>::max())) {
        return std::numeric_limits<int64_t>::max();
    }
    if (value <= static_cast<long double>(std::numeric_limits<int64_t>::min())) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(value);
}

// Projects value onto the line, so a point beside it counts as the nearest point on it. The
// divisor is the squared length, so a and b must differ.
float InverseLerp(Vec3 a, Vec3 b, Vec3 value) {
    return glm::dot(value - a, b - a) / glm::dot(b - a, b - a);
}

bool approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude: about 0.001 near 1000. The tiny lower
    // bound is what makes two zeros equal under the strict comparison.
    const float tolerance = 0.000001f * std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

bool approximately(Vec3 a, Vec3 b) {
    return approximately(a.x, b.x) && approximately(a.y, b.y) && approximately(a.z, b.z);
}

float distance(float x1, float y1, float x2, float y2) {
    return std::sqrt(sqrDistance(x1, y1, x2, y2));
}

float sqrDistance(float x1, float y1, float x2, float y2) {
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

float distanceTo(Vec2 from, Vec2 to) {
    return distance(from.x, from.y, to.x, to.y);
}

float distanceTo(IVec2 from, IVec2 to) {
    return distanceTo(Vec2(from), Vec2(to));
}

// The result is a cosine only if fromForward has length 1.
float dotProductToPosition(Vec3 from, Vec3 fromForward, Vec3 otherPoint) {
    const float length = glm::distance(from, otherPoint);
    return length > 0.00001f ? glm::dot(fromForward, (otherPoint - from) / length) : 0;
}

bool isPointOnLineBetweenPoints(Vec3 testPoint, Vec3 endPoint1, Vec3 endPoint2, float threshold) {
    const float length = glm::distance(endPoint1, endPoint2);
    const float toFirst = glm::distance(testPoint, endPoint1);
    const float toSecond = glm::distance(testPoint, endPoint2);
    // The two distances add up to the length only on the segment itself. The threshold limits the
    // excess of that sum, not the sideways distance: halfway along a length of 10, a point 0.05 to
    // the side adds just 0.0005. The first two tests turn away points slightly beyond an end,
    // which the threshold alone would accept.
    return toFirst <= length && toSecond <= length && std::abs(toFirst + toSecond - length) <= threshold;
}

float pulsateBetween(float min, float max, float speed, float offset) {
    const float phase = std::clamp(offset, 0.0f, 1.0f) * 2 * std::numbers::pi_v<float> + Time::ambientTime() * speed;
    return min + (max - min) * (FastTrig::sin(phase) + 1) * 0.5f;
}

Vec3 pulsateBetween(Vec3 min, Vec3 max, float speed, float offset) {
    // One fraction from 0 to 1 drives all three components, so they swing in step.
    return min + (max - min) * pulsateBetween(0, 1, speed, offset);
}

IVec2 fitRectangleProportionally(int width, int height, int fitWidth, int fitHeight) {
    if (fitWidth >= width && fitHeight >= height) {
        return {width, height};
    }
    const Vec2 size(width, height);
    const Vec2 scales = Vec2(fitWidth, fitHeight) / size;
    // The smaller scale satisfies both limits: 400 by 200 into 100 by 100 has scales 0.25 and 0.5,
    // and gives 100 by 50.
    const Vec2 fitted = size * std::min(scales.x, scales.y);
    return {roundToInt(fitted.x), roundToInt(fitted.y)};
}

float makeSafeEuler(float angle) {
    const float shifted = angle + HALF_TURN;
    // floor rather than a cut toward zero keeps negative angles right, and the clamp catches
    // rounding at the edges. 270 shifts to 450, loses one turn to become 90, and ends as -90.
    return std::clamp(shifted - FULL_TURN * std::floor(shifted / FULL_TURN), 0.0f, FULL_TURN) - HALF_TURN;
}

Vec3 verifySafeRotationTweenValues(Vec3 angles) {
    // 30 gains one turn and becomes 390; -30 needs two and becomes 690; 400 stays, as the negative
    // count is raised to 0.
    return angles + FULL_TURN * glm::max(glm::ceil((FULL_TURN - angles) / FULL_TURN), 0.0f);
}

Vec3 setRotationToNearestTween(Vec3 rotation, Vec3 toRotation) {
    if (std::min({toRotation.x, toRotation.y, toRotation.z}) < FULL_TURN) {
        Log::error("setRotationToNearestTween(): The toRotation values must all be >= 360.0f. Use "
                   "verifySafeRotationTweenValues() before calling this.");
        return rotation;
    }
    const Vec3 safe = verifySafeRotationTweenValues(rotation);
    const Vec3 gap = toRotation - safe;
    // Moves the start by whole turns until at most half a turn remains. From 10 to 710, the start
    // is first raised to 370, leaving a gap of 340; one more turn makes it 730, and the tween goes
    // back by 20.
    return safe + glm::sign(gap) * FULL_TURN * glm::ceil((glm::abs(gap) - HALF_TURN) / FULL_TURN);
}

} // namespace brackwell::Common
