/*
 * Numbers, durations and dates are turned into display text and compared literally, so a change in
 * rounding, grouping or punctuation shows at once. The fixture fixes the culture before each test,
 * and the last test switches it to see which parts follow. Most cases sit where rounding crosses
 * into the next unit.
 */
#include "common/text/Formatting.h"
#include "common/LogCapture.h"
#include "common/text/Culture.h"

#include <gmock/gmock.h>

#include <climits>

namespace brackwell {
namespace {

using namespace Common;

class Formatting : public testing::Test {
protected:
    // The culture is shared state, so it is set anew for every test; otherwise the German one
    // chosen below could leak into whichever test runs next.
    Formatting() { Culture::setCurrent("en_US_POSIX"); }

    static void expectTexts(std::initializer_list<std::pair<std::string, const char*>> cases) {
        for (const auto& [text, expected] : cases) {
            EXPECT_EQ(text, expected);
        }
    }
};

TEST_F(Formatting, GroupsAndRoundsNumbers) {
    // Rounding follows the decimal digits: 1.005 is stored slightly low but still gives 1.01. The
    // float is cut to seven significant digits first, hence 1,234,568.00. The unit is chosen
    // before rounding, so 999999 becomes 1,000K and not 1M. INT_MIN has no positive int
    // counterpart, yet its digits come out right behind the sign and prefix.
    expectTexts({{formatNumber(0), "0"},
                 {formatNumber(-1234), "-1,234"},
                 {formatNumber(INT64_MAX), "9,223,372,036,854,775,807"},
                 {formatNumber(1234.5), "1,234.50"},
                 {formatNumber(1234.5, 2, true), "1,234.5"},
                 {formatNumber(1000.0, 0, true), "1,000"},
                 {formatNumber(0.0, 3, true), "0"},
                 {formatNumber(999.999, 2), "1,000.00"},
                 {formatNumber(1.005, 2), "1.01"},
                 {formatNumber(1234567.89F, 2), "1,234,568.00"},
                 {abbreviateNumber(9999.5), "9,999.5"},
                 {abbreviateNumber(10000), "10K"},
                 {abbreviateNumber(999999), "1,000K"},
                 {abbreviateNumber(1.5e6), "1.5M"},
                 {abbreviateNumber(2e9), "2B"},
                 {signedInt(0), "+0"},
                 {signedInt(INT_MIN, "$", " pts"), "-$2,147,483,648 pts"},
                 {daysAgoText(1), "Yesterday"},
                 {daysAgoText(1500), "1,500 Days Ago"}});
}

TEST_F(Formatting, DurationsCarryTheirRounding) {
    // Whole seconds round up, so 59.2 shows as a full minute. With false, two decimals are kept,
    // and 59.999 must carry into the minutes instead of showing 60.00. Hours and days appear once
    // they are reached: 90061 is 86400 + 3600 + 60 + 1.
    expectTexts({{secondsFormatted(0), "00:00"},
                 {secondsFormatted(59.2), "01:00"},
                 {secondsFormatted(65.2F, false), "01:05.20"},
                 {secondsFormatted(59.999, false), "01:00.00"},
                 {secondsFormatted(3599.996, false), "1:00:00.00"},
                 {secondsFormatted(3725), "1:02:05"},
                 {secondsFormatted(86400), "1D:0:00:00"},
                 {secondsFormatted(90061), "1D:1:01:01"}});
}

TEST_F(Formatting, WritesEachDateForm) {
    int format = 0;
    // A form's number is its position in this list, 0 to 9, so reordering the forms would change
    // the text for callers that pass numbers. Form 10 gives an empty text and a log line.
    for (const char* expected : {"Friday, January 5, 2024", "January 5, 2024", "5 Jan 2024", "1/5/24", "January 5",
                                 "Jan 5, 2024", "Friday, January 5", "Friday", "Friday, Jan 5, 2024", "2024-01-05"}) {
        EXPECT_EQ(formatDate(DateTime(2024, 1, 5), format++), expected);
    }
    // Form 5 shortens January to "Jan" but writes June in full.
    EXPECT_EQ(formatDate(DateTime(2024, 6, 30), 5), "June 30, 2024");
    LogCapture log;
    EXPECT_EQ(formatDate(DateTime(), 10), "");
    EXPECT_THAT(log.take(), testing::ElementsAre("Unknown date format: 10"));
}

TEST_F(Formatting, FollowsTheCulture) {
    Culture::setCurrent("de_DE");
    // Separators follow the culture, but the order in the date does not: 1.5.24 is still month
    // first, for January 5.
    expectTexts({{formatNumber(1200.5, 2, true), "1.200,5"},
                 {formatNumber(1200.0, 0, true), "1.200"},
                 {secondsFormatted(1.5, false), "00:01,50"},
                 {formatDate(DateTime(2024, 1, 5), 3), "1.5.24"}});
}

} // namespace
} // namespace brackwell
