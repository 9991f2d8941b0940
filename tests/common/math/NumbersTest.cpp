/*
 * Pins how the rounding functions differ on halves and negatives.
 */
#include "common/math/Numbers.h"

#include <gtest/gtest.h>

namespace brackwell {
namespace {

TEST(Numbers, EachRoundingTreatsHalvesAndNegativesItsOwnWay) {
    // Halves go to the even digit, so 0.125 also goes down, to 0.12.
    EXPECT_EQ(Common::round(2.5), 2);
    EXPECT_EQ(Common::round(0.125F, 2), 0.12F);
    EXPECT_EQ(Common::roundToInt(2.5F), 3);
    EXPECT_EQ(Common::roundToInt(-2.5F), -2);
    EXPECT_EQ(Common::roundToInt(-2.7F), -3);
    // Fits adding a half and cutting towards zero: -2.2 gives -2. The float version goes down to
    // -3.
    EXPECT_EQ(Common::roundToInt(-2.7), -2);
}

} // namespace
} // namespace brackwell
