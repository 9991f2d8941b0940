/*
 * Checks the enum helpers, the container helpers and Dict by their results and by the lines they
 * log. Where a LogCapture is in place, take() is compared with the whole list of lines, so an
 * extra complaint fails the test as surely as a missing one.
 */
#include "common/collections/Collections.h"
#include "common/LogCapture.h"
#include "common/collections/Dict.h"
#include "common/collections/Enums.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace brackwell {
namespace {

using namespace testing;

enum class Pace { UNKNOWN = -1, STILL, SLOW, FAST };
NAME_ENUM(Pace, UNKNOWN, STILL, SLOW, FAST);

TEST(Enums, ListMinusOneLast) {
    // The order is that of the values taken as unsigned, in which -1 is the largest.
    EXPECT_THAT(Common::getEnumValues<Pace>(), ElementsAre(Pace::STILL, Pace::SLOW, Pace::FAST, Pace::UNKNOWN));
}

TEST(Enums, ParseNamesAndNumbers) {
    LogCapture log;
    // Blanks around a name are dropped, a number needs no matching name, and a list is combined
    // bit by bit: SLOW, FAST is 1 | 2 = 3. A trailing comma or a number too large for an int gives
    // the default.
    const std::pair<const char*, int> cases[] = {{" FAST ", 2}, {"1", 1},      {"7", 7},          {"SLOW, FAST", 3},
                                                 {"", -1},      {"SLOW,", -1}, {"9999999999", -1}};
    for (const auto& [text, expected] : cases) {
        // The false keeps failures out of the log; the check after the loop finds just the line of
        // the later call.
        EXPECT_EQ(Common::parseEnum(text, Pace::UNKNOWN, false), static_cast<Pace>(expected)) << text;
    }
    EXPECT_EQ(Common::parseEnum("fast", Pace::SLOW), Pace::SLOW);
    EXPECT_THAT(log.take(), ElementsAre("Invalid Pace enum: fast"));
}

TEST(Collections, ReportDuplicatesAndLetLaterEntriesWin) {
    LogCapture log;
    std::set<int> ids;
    Common::AddRange(ids, std::vector{4, 5, 4});
    EXPECT_THAT(ids, ElementsAre(4, 5));
    EXPECT_THAT(log.take(), ElementsAre("Value 4 already exists in HashSet."));

    using Map = std::map<int, char>;
    // On a shared key the second map wins, and the other keys stay.
    EXPECT_EQ(Common::MergeLeft(Map{{1, 'A'}, {2, 'A'}}, Map{{1, 'B'}}), (Map{{1, 'B'}, {2, 'A'}}));
}

TEST(Collections, MoveAnElementBeforeOrToAnIndex) {
    // With isBefore the element lands in front of the one that had the target index: A goes before
    // C, giving BACD. Without it, A itself ends up at index 2, giving BCAD. An index equal to the
    // size means the end.
    const std::tuple<int, int, bool, std::string> cases[] = {
        {0, 2, true, "BACD"}, {0, 2, false, "BCAD"}, {3, 1, true, "ADBC"}, {0, 4, true, "BCDA"}};
    for (const auto& [from, to, isBefore, expected] : cases) {
        std::vector list{'A', 'B', 'C', 'D'};
        Common::moveIndex(list, from, to, isBefore);
        EXPECT_THAT(list, ElementsAreArray(expected));
    }
}

TEST(Dict, MergesPairsAndOtherDictsUntilAStrayArgument) {
    // A null where a key is due is skipped by itself, so STACK still pairs with true.
    Dict dict({D::TITLE, "old", nullptr, D::STACK, true});
    // The 5 is neither a key nor a Dict and ends the merge. What came before it stays merged, so
    // TITLE is new, while ANSWER is never reached.
    EXPECT_FALSE(dict.merge({Dict({D::TITLE, "new"}), 5, D::ANSWER, "late"}));
    EXPECT_EQ(dict.getWithDefault(D::TITLE, "").as<std::string>(), "new");
    EXPECT_EQ(dict.getWithDefault(D::STACK, false).as<bool>(), true);
    EXPECT_EQ(dict.getWithDefault(D::ANSWER, 1).as<int>(), 1);
    EXPECT_FALSE(Dict::create({D::TITLE, "a", D::STACK}));
}

} // namespace
} // namespace brackwell
