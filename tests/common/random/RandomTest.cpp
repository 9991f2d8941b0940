/*
 * Two repeatable number streams, one grown from a seed text and one reading the digits of a hash,
 * are pinned to exact values, because a saved game must continue with the same draws anywhere. The
 * tests compare fresh, saved and rewound streams; a save passes through JSON text, while a rewind
 * restores state into a live object and loses part of it. Weighted picks and shuffles are then
 * traced digit by digit, and the shared generator is checked for its range and its seeding.
 */
#include "common/random/Random.h"
#include "common/LogCapture.h"
#include "common/json/JSON.h"
#include "common/random/HashRandomizer.h"
#include "common/random/LinearCongruentialRandomizer.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

namespace brackwell {
namespace {

using namespace testing;
using Stream = LinearCongruentialRandomizer;

std::vector<int> draws(Randomizer&& rng, int count, int maximum) {
    std::vector<int> values(count);
    for (int& value : values) {
        value = rng.getNextValue(0, maximum);
    }
    return values;
}

// Works on its own copy, so one fresh stream can serve several checks. A range of 16 values takes
// exactly one digit from a hash stream, which makes count the number of digits used.
template <class R>
R advanced(R rng, int count) {
    for (int i = 0; i < count; ++i) {
        rng.getNextValue(0, 15);
    }
    return rng;
}

JSON saved(const Randomizer& rng) {
    return JSON(JSON::createJsonString(rng.getStateData()));
}

TEST(SeededStream, GivesTheSameValuesOnEveryDevice) {
    EXPECT_EQ(Stream::seedHash(""), 371857150);
    // The result equals the hash of plain "abc" in the check of nextSeed below, so hashing stops
    // at the first null character even when the string is longer.
    EXPECT_EQ(Stream::seedHash(std::string("abc\0d", 5)), 1099313834);
    // One character, but the two UTF-16 units D83D and DE00.
    EXPECT_EQ(Stream::seedHash("😀"), static_cast<int>((177573U ^ 0xD83D) + (177573U ^ 0xDE00) * 1566083941U));
    EXPECT_EQ(Stream("abc").nextSeed(), 1099313834);
    EXPECT_THAT(draws(Stream("abc"), 8, 9), ElementsAre(7, 8, 9, 0, 9, 6, 5, 4));
    EXPECT_THAT(draws(Stream("abc"), 3, INT_MAX), ElementsAre(2064204289, 508343148, 1532827611));
}

TEST(SeededStream, RefusalsAndEqualEndsCostNoStep) {
    LogCapture log;
    Stream rng("abc");
    EXPECT_EQ(rng.getNextValue(5, 5), 5);
    EXPECT_EQ(rng.getNextValue(5, 4), 0);
    // From -1 to INT_MAX the span itself does not fit an int, so the call is refused with the same
    // message as a reversed range. The unchanged seed shows that neither refusal used up a step.
    EXPECT_EQ(rng.getNextValue(-1, INT_MAX), 0);
    EXPECT_EQ(rng.nextSeed(), 1099313834);
    EXPECT_EQ(log.take(), std::vector<std::string>(2, "Randomizer: minimum must be less than or equal to maximum."));
    // Without a seed the answer is 0 even though that lies outside 5 to 9, so callers can't rely
    // on the range here.
    EXPECT_EQ(Stream("").getNextValue(5, 9), 0);
    EXPECT_THAT(log.take(), ElementsAre("Randomizer: seedString is null or empty."));
}

TEST(SeededStream, ASaveContinuesExactlyButARewindStartsFromZero) {
    Stream rng = advanced(Stream("abc"), 1);
    // These are the second and third full-range values of "abc", so the save resumes right after
    // the one draw already made.
    EXPECT_THAT(draws(Stream(saved(rng)), 2, INT_MAX), ElementsAre(508343148, 1532827611));
    // After restoring in place the text is still "abc", but the next draw is neither the second
    // value nor the first, 2064204289: the running seed has gone back to 0.
    rng.restoreStateData(rng.getStateData());
    EXPECT_EQ(rng.seedString(), "abc");
    EXPECT_EQ(rng.getNextValue(0, INT_MAX), 1013904223);
}

TEST(HashStream, WalksItsDigitsWithAChangingStride) {
    const HashRandomizer fresh("0123456789ABCDEF");
    // Draws 15 and 16 finish the first pass with stride 1. The second pass starts at index 0 with
    // stride 3, and from 15 it wraps to (15 + 3) % 16 = 2.
    EXPECT_THAT(draws(advanced(fresh, 14), 10, 15), ElementsAre(14, 15, 0, 3, 6, 9, 12, 15, 2, 5));
    // A range of 256 values takes two digits a draw, 0x01, 0x23, 0x45 and 0x67; one of 65536
    // values takes four. A larger range is refused with 0, as checked below.
    EXPECT_THAT(draws(advanced(fresh, 0), 4, 255), ElementsAre(1, 35, 69, 103));
    EXPECT_THAT(draws(advanced(fresh, 0), 2, 65535), ElementsAre(0x0123, 0x4567));

    std::vector<int> strides;
    // Sixteen draws make one pass, so each turn records the next stride. The divisors 2, 4 and 8
    // are passed over, as they would revisit a few digits; 6 does not divide 16 and stays. After
    // 15 the stride returns to 1.
    for (HashRandomizer rng = fresh; strides.size() < 13; rng = advanced(rng, 16)) {
        strides.push_back(saved(rng).getValue("indexInterval", 0));
    }
    EXPECT_THAT(strides, ElementsAre(1, 3, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 1));

    LogCapture log;
    EXPECT_THAT(draws(advanced(fresh, 1), 1, 65536), ElementsAre(0));
    EXPECT_THAT(draws(HashRandomizer("12g"), 1, 9), ElementsAre(0));
    EXPECT_THAT(log.take(), ElementsAre(HasSubstr("65,536"), "Invalid character for hash string: g"));
}

TEST(HashStream, ASaveKeepsTheStrideButARewindResetsIt) {
    HashRandomizer rng = advanced(HashRandomizer("0123456789abcdef"), 18);
    // Of the 18 draws, 16 used stride 1 and two used stride 3, at indexes 0 and 3. The loaded
    // stream goes on with 6 and 9, while the rewind below keeps index 6 and the count of 2 but
    // drops the stride to 1.
    EXPECT_THAT(draws(HashRandomizer(saved(rng)), 2, 15), ElementsAre(6, 9));
    rng.restoreStateData(rng.getStateData());
    EXPECT_EQ(rng.ToString(), "hash: 0123456789abcdef, nextIndex: 6, indexInterval: 1, getsAtThisInterval: 2");
}

TEST(RandomStreams, ADamagedSaveStillDrawsWithinRange) {
    // The numbers are negative or too large for an int, and "z" is no hex digit. The values drawn
    // don't matter, provided that they stay within 0 to 9.
    const JSON damaged(R"({"seedString":"a","nextSeed":-9e18,"hash":"az","nextIndex":-7,"indexInterval":3e9})");
    EXPECT_THAT(draws(Stream(damaged), 5, 9), Each(AllOf(Ge(0), Le(9))));
    EXPECT_THAT(draws(HashRandomizer(damaged), 5, 9), Each(AllOf(Ge(0), Le(9))));
}

TEST(RandomPicks, AShuffleRemovesTheFirstEqualElement) {
    HashRandomizer rng("20f0");
    std::vector list{5, 7, 5};
    // Digit 2 picks the last 5, but the first 5 is what leaves the list, giving 7, 5. Digit 0 then
    // picks 7, and the single element left costs no digit, so "f" is next. Removing by position
    // would give 5, 5, 7.
    Common::shuffle(list, rng);
    EXPECT_THAT(list, ElementsAre(5, 7, 5));
    EXPECT_EQ(rng.getNextHashDigit(), "f");
}

TEST(RandomPicks, FollowTheWeights) {
    HashRandomizer rng("0123");
    // The running totals of the weights are 1, 1, 3 and 4. Digit 0 falls to index 0, digits 1 and
    // 2 to index 2, and digit 3 to index 3; index 1 adds nothing and can't be hit.
    for (const int expected : {0, 2, 2, 3}) {
        EXPECT_EQ(Common::getWeightedRandomIndex({1, 0, 2, 1}, &rng), expected);
    }
    // With all weights zero the result depends on the overload: 0 with a stream, -1 without one.
    // Callers of the second must check before indexing.
    EXPECT_EQ(Common::getWeightedRandomIndex({0, 0}, &rng), 0);
    EXPECT_EQ(Common::getWeightedRandomIndex({0, 0}), -1);
    EXPECT_EQ(Common::getWeightedRandomItem(std::vector<const IWeighted*>()), nullptr);
    EXPECT_EQ(Common::getRandom(std::vector<int>(), rng), 0);
    EXPECT_EQ(Common::getRandom(std::vector{4, 5, 6}, rng), 4);
}

TEST(SharedRandom, IncludesBothEndsAndRepeatsWhenSeeded) {
    Common::seedRandom(1);
    const float first = Common::random(0.0F, 1.0F);
    const std::string guid = Common::generateGuid();
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(Common::random(-1, 1));
    }
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    EXPECT_EQ(Common::random(INT_MAX - 1, INT_MAX), INT_MAX - 1);
    EXPECT_THROW(Common::random(2, 0), std::invalid_argument);

    Common::seedRandom(1);
    EXPECT_EQ(Common::random(0.0F, 1.0F), first);
    // Reseeding repeats the float but not the identifier, so identifiers don't come from the
    // seeded sequence and stay distinct in runs that share a seed.
    EXPECT_NE(Common::generateGuid(), guid);
    EXPECT_THAT(guid, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

} // namespace
} // namespace brackwell
