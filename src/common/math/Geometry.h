// Arithmetic on points, sizes and angles, as animations and layouts need it. Angles are in degrees.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace brackwell::Common {

// None of these three clamps. The whole-number one drops the fraction of the step towards zero.
double lerp(double a, double b, float t);
int64_t lerp(int64_t a, int64_t b, float t);
// Where `value` falls along the line from a (0) to b (1).
float InverseLerp(Vec3 a, Vec3 b, Vec3 value);

// Equal but for rounding.
bool approximately(float a, float b);
bool approximately(Vec3 a, Vec3 b);

float distance(float x1, float y1, float x2, float y2);
float sqrDistance(float x1, float y1, float x2, float y2);
float distanceTo(Vec2 from, Vec2 to);
float distanceTo(IVec2 from, IVec2 to);

// 1 when the point lies straight ahead, -1 when straight behind, and 0 when it is at `from` itself.
float dotProductToPosition(Vec3 from, Vec3 fromForward, Vec3 otherPoint);
bool isPointOnLineBetweenPoints(Vec3 testPoint, Vec3 endPoint1, Vec3 endPoint2, float threshold = 0.001f);

// Swings between min and max on the clock of ambient motion. The speed is in radians a second, the offset a fraction
// of a cycle.
float pulsateBetween(float min, float max, float speed, float offset = 0);
Vec3 pulsateBetween(Vec3 min, Vec3 max, float speed, float offset = 0);

// Shrinks a size until it fits, and never enlarges it.
IVec2 fitRectangleProportionally(int width, int height, int fitWidth, int fitHeight);

// The same direction within [-180, 180).
float makeSafeEuler(float angle);
// Raises each angle by whole turns until it is 360 or more.
Vec3 verifySafeRotationTweenValues(Vec3 angles);
// The angles equivalent to `rotation` from which a tween to `toRotation` turns the short way.
Vec3 setRotationToNearestTween(Vec3 rotation, Vec3 toRotation);

} // namespace brackwell::Common
