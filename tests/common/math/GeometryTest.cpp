/*
 * Checks the fast sine and cosine against the standard ones, then the geometry helpers for angles,
 * segments, whole-number interpolation and fitting. The expected values sit at the edges, such as
 * half turns, segment ends and the limits of int64_t.
 */
#include "common/math/Geometry.h"

#include "common/math/FastTrig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace brackwell {
namespace {

TEST(FastTrig, FollowsTheSineOverManyTurnsInBothDirections) {
    // Covers more than six turns each way, so wrapping of negative angles is tested too.
    for (float angle = -40; angle < 40; angle += 0.037f) {
        ASSERT_NEAR(FastTrig::sin(angle), std::sin(angle), 0.005f) << angle;
        ASSERT_NEAR(FastTrig::cos(angle), std::cos(angle), 0.005f) << angle;
    }
    EXPECT_EQ(FastTrig::sin(0), 0);
    EXPECT_EQ(FastTrig::cos(0), std::sin(799 * FastTrig::UNDER_TWO_PI));
    // Neighbouring floats are 64 apart at this size, about ten turns, so the phase means little
    // and just the range is checked.
    EXPECT_LE(std::abs(FastTrig::sin(1e9f)), 1);
}

TEST(Geometry, AnglesAreShiftedOnlyByWholeTurns) {
    // 540 less two turns is -180, so a half turn comes out negative.
    EXPECT_EQ(Common::makeSafeEuler(540), -180);
    EXPECT_EQ(Common::makeSafeEuler(-181), 179);
    // -10 gains two turns, 0 gains one, and 725 stays.
    EXPECT_EQ(Common::verifySafeRotationTweenValues({-10, 0, 725}), Vec3(710, 360, 725));
    // 10 gains two turns to reach 730, near 710. 180 is as far from 360 as 540 is, and the higher
    // one is taken. 350 is already near 370.
    EXPECT_EQ(Common::setRotationToNearestTween({10, 180, 350}, {710, 360, 370}), Vec3(730, 540, 350));
    EXPECT_EQ(Common::setRotationToNearestTween({10, 0, 0}, {359, 360, 360}), Vec3(10, 0, 0));
}

TEST(Geometry, APointIsOnASegmentOnlyCloseToItAndBetweenItsEnds) {
    const Vec3 start(0);
    const Vec3 end(10, 0, 0);
    // There is some tolerance to the side, between 0.01 and 0.1 here, but none past the ends.
    EXPECT_TRUE(Common::isPointOnLineBetweenPoints({5, 0.01f, 0}, start, end));
    EXPECT_FALSE(Common::isPointOnLineBetweenPoints({5, 0.1f, 0}, start, end));
    EXPECT_FALSE(Common::isPointOnLineBetweenPoints({10.0001f, 0, 0}, start, end));
    // The point is projected onto the line, so the 3 to the side is ignored, and the result isn't
    // held to 1.
    EXPECT_EQ(Common::InverseLerp(start, end, {15, 3, 0}), 1.5f);
}

TEST(Geometry, WholeNumberLerpDropsTheFractionTowardsTheStart) {
    EXPECT_EQ(Common::lerp(int64_t{0}, int64_t{10}, 0.99f), 9);
    // The distance covered, 9.9, is cut to 9 before it is taken off, leaving 1.
    EXPECT_EQ(Common::lerp(int64_t{10}, int64_t{0}, 0.99f), 1);

    // A counter rolling between the ends of the range, as a damaged balance can make it.
    constexpr int64_t HIGHEST = std::numeric_limits<int64_t>::max();
    constexpr int64_t LOWEST = std::numeric_limits<int64_t>::min();
    // As a float HIGHEST becomes 2^63, one more than the type holds, and the distance from LOWEST
    // to HIGHEST doesn't fit either. Plain arithmetic would overflow in these cases.
    EXPECT_EQ(Common::lerp(int64_t{178300}, HIGHEST, 1), HIGHEST);
    EXPECT_EQ(Common::lerp(LOWEST, HIGHEST, 1), HIGHEST);
    EXPECT_EQ(Common::lerp(HIGHEST, LOWEST, 1), LOWEST);
    EXPECT_EQ(Common::lerp(int64_t{0}, HIGHEST, 2), HIGHEST) << "beyond the end, held at the range's end";
}

TEST(Geometry, FittingShrinksButNeverEnlarges) {
    // The tighter side sets the scale: the smaller of 0.3 and 0.6 gives 300 by 150. A scale above
    // 1 is not applied.
    EXPECT_EQ(Common::fitRectangleProportionally(1000, 500, 300, 300), IVec2(300, 150));
    EXPECT_EQ(Common::fitRectangleProportionally(200, 100, 300, 300), IVec2(200, 100));
}

} // namespace
} // namespace brackwell
