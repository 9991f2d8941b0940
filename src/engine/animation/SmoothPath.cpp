/*
 * Finds a point on a Catmull-Rom curve from the stretch that t falls in and the points on either
 * side of it.
 */
#include "engine/animation/SmoothPath.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include <algorithm>

namespace brackwell {

Vec3 pointOnSmoothPath(std::span<const Vec3> points, float t) {
    const int stretches = static_cast<int>(points.size()) - 1;
    if (stretches == 0 || t == 1) {
        return points.back();
    }
    const float along = t * static_cast<float>(stretches);
    // With 5 points, t = 0.6 gives 2.4: stretch 2, 0.4 of the way. The clamp lets a t outside 0 to
    // 1 run on along the first or last stretch.
    const int index = std::clamp(static_cast<int>(along), 0, stretches - 1);
    const Vec3 from = points[index];
    const Vec3 to = points[index + 1];
    // Mirroring at the ends keeps a path of two points straight and even.
    const Vec3 before = index > 0 ? points[index - 1] : 2.0f * from - to;
    const Vec3 after = index + 1 < stretches ? points[index + 2] : 2.0f * to - from;
    return glm::catmullRom(before, from, to, after, along - static_cast<float>(index));
}

} // namespace brackwell
