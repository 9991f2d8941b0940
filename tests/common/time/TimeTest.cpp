/*
 * Timers and dates run against a virtual clock, so waiting weeks costs nothing and results are
 * exact. The fixture installs that clock in the platform, the tests move it forward, and GameTimer
 * and DateTime read it from there. Tests of parsing and date ranges need no clock and stand
 * outside the fixture.
 */
#include "common/time/DateTime.h"
#include "common/time/GameTimer.h"
#include "platform/Platform.h"
#include "platform/headless/VirtualClock.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

namespace brackwell {
namespace {

class TimeTest : public testing::Test {
protected:
    TimeTest() { clock.setWallSeconds(1704459845); }
    ~TimeTest() override { Platform::uninstallAll(); }

    // The platform owns the clock and this is just a reference to it. Member initializers run
    // before the constructor body, so the body can already set the wall time.
    VirtualClock& clock = Platform::install<Clock>(std::make_unique<VirtualClock>());
};

TEST_F(TimeTest, APausedTimerStandsStill) {
    GameTimer timer(10);
    clock.advance(3);
    timer.setIsPaused(true);
    clock.advance(60);
    // A second pause must not restart the pause, and forceExpire does nothing while paused; so 10
    // - 3 = 7 seconds remain despite the minute that passed.
    timer.setIsPaused(true);
    timer.forceExpire();
    EXPECT_EQ(timer.timeRemaining(), 7);
    timer.setTimeElapsed(2);
    EXPECT_TRUE(timer.isPaused());

    timer.setIsPaused(false);
    clock.advance(0.75);
    EXPECT_EQ(timer.timeElapsed(), 2.75F);
    // 10 - 2.75 = 7.25 seconds remain, and the text rounds up to 8.
    EXPECT_EQ(timer.timeRemainingFormatted(), "00:08");
}

TEST_F(TimeTest, ATimerCountsOnPastItsEnd) {
    GameTimer timer(5);
    clock.advance(7.5);
    EXPECT_TRUE(timer.isExpired());
    EXPECT_EQ(timer.timeElapsedNormalized(), 1.5F);
    // The overrun counts against added time: 5 + 5 - 7.5 leaves 2.5 seconds, not 5.
    timer.addSeconds(5);
    EXPECT_EQ(timer.timeRemaining(), 2.5F);
}

TEST_F(TimeTest, ATimerStaysExactAfterWeeksOfRunning) {
    GameTimer::init();
    // Near 3,000,000 neighbouring floats lie 0.25 apart, so a time stamp kept as a float would
    // lose the 0.1 seconds measured below.
    clock.advance(3e6);
    GameTimer timer(0.3);
    clock.advance(0.1);
    EXPECT_NEAR(timer.timeElapsed(), 0.1, 1e-5);
    timer.forceExpire();
    EXPECT_TRUE(timer.isExpired());
}

TEST_F(TimeTest, NowComesFromThePlatformClockAndTheTimeZone) {
    // POSIX zone strings count westwards, so -12 means twelve hours ahead of UTC, and the local
    // date is already the next day.
    setenv("TZ", "FAR-12", 1);
    tzset();
    EXPECT_EQ(DateTime::utcNow().ToString(), "2024-01-05 13:04:05");
    EXPECT_EQ(DateTime::now().ToString(), "2024-01-06 01:04:05");
}

TEST(DateTime, ParsesServerTimeStamps) {
    const DateTime leapDay(2024, 2, 29, 13, 4, 5);
    EXPECT_EQ(DateTime::parse("2024-02-29 13:04:05"), leapDay);
    // One microsecond is ten ticks, so a tick lasts 100 nanoseconds. An offset of -01:30 is undone
    // by adding it: 11:34:05 becomes 13:04:05 UTC.
    EXPECT_EQ(DateTime::parse("2024-02-29 13:04:05.000001"), leapDay + TimeSpan{10});
    EXPECT_EQ(DateTime::parse("2024-02-29T11:34:05-01:30"), leapDay);
    EXPECT_EQ(DateTime::parse("2024-02-29"), leapDay.date());
    for (const char* text :
         {"", "2023-02-29", "2024-13-01", "0000-00-00 00:00:00", "2024-01-05 24:00", "2024-01-05x"}) {
        EXPECT_FALSE(DateTime::parse(text)) << text;
    }
    // Stepping below the first date stops there instead of wrapping or throwing.
    EXPECT_EQ(DateTime::minValue().addDays(-1).ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::maxValue().ToString(), "9999-12-31 23:59:59");
}

TEST(DateTime, ARangeHoldsWholeDaysFromItsStart) {
    const DateTime start = Common::setTime(DateTime(2024, 1, 1, 23, 59, 59), 10, 0);
    // Entries follow at 24-hour steps from 10:00. The third would fall on January 3 at 10:00, an
    // hour after the end, so it is left out.
    EXPECT_THAT(Common::getDateRange(start, DateTime(2024, 1, 3, 9)),
                testing::ElementsAre(DateTime(2024, 1, 1, 10), DateTime(2024, 1, 2, 10)));
    EXPECT_THAT(Common::getDateRange(start, start.addDays(-2)), testing::IsEmpty());
}

} // namespace
} // namespace brackwell
