// A curve that passes through a list of points. Each stretch between two points takes the same share of the way,
// so points that lie close together slow the motion down.
#pragma once

#include "engine/core/Math.h"

#include <span>

namespace brackwell {

// The first point at t = 0 and the last at t = 1. There must be at least one point.
Vec3 pointOnSmoothPath(std::span<const Vec3> points, float t);

} // namespace brackwell
