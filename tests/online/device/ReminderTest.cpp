/*
 * Checks when the reminder of the daily challenge is due and that leaving the app writes it to the
 * desktop's reminder file, in place of the one before.
 */
#include "online/device/LocalNotifications.h"
#include "online/player/PlayerData.h"
#include "platform/desktop/FileReminders.h"
#include "support/ScenarioTest.h"
#include "wordguess/WordGuess.h"

#include <fstream>

namespace brackwell {
namespace {

class ReminderTest : public ScenarioTest {
protected:
    std::string reminderAfterLeaving() {
        pause();
        resume();
        std::string text;
        // Reading up to a null character takes in the whole file, line breaks included. Without a
        // file the text stays empty, which the last test relies on.
        std::getline(std::ifstream(dataFolder() + "/" + FileReminders::FILE_NAME), text, '\0');
        return text;
    }
};

TEST(ReminderTime, IsTheNextOfElevenAndFourWhileTheChallengeIsOpen) {
    const auto time = [](int hour, int minute, bool isOpen) {
        return LocalNotifications::dailyBonusDeliveryTime(DateTime(2024, 1, 31, hour, minute, 30), isOpen).ToString();
    };
    EXPECT_EQ(time(10, 59, true), "2024-01-31 11:00:00");
    // A time already reached is passed over: at 11:00:30 the next is 16:00. A challenge already
    // played moves it to the next day's 11:00, even at nine.
    EXPECT_EQ(time(11, 0, true), "2024-01-31 16:00:00");
    EXPECT_EQ(time(16, 0, true), "2024-02-01 11:00:00");
    EXPECT_EQ(time(9, 0, false), "2024-02-01 11:00:00");
}

TEST_F(ReminderTest, LeavingTheAppReplacesTheWaitingReminder) {
    options.environment = "prod";
    launchToMenu();
    const DateTime now = DateTime::now();
    // Nine o'clock two days ahead is in the future whatever the real time is, and before that
    // day's first reminder.
    const DateTime morning = Common::setTime(now.addDays(2), 9, 0);
    harness().platform.clock.setWallSeconds(Platform::clock().wallSeconds() + (morning - now).totalSeconds());
    const std::string today = Common::setTime(morning, 11, 0).ToString();
    EXPECT_THAT(reminderAfterLeaving(),
                testing::AllOf(testing::HasSubstr(today), testing::HasSubstr("A new daily word challenge is ready")));

    PlayerData::setLastDailyChallengeDate(WordGuess::dailyBonusClientDate());
    const std::string tomorrow = Common::setTime(morning.addDays(1), 11, 0).ToString();
    // The absence of today's time shows that the old reminder was replaced, not added to.
    EXPECT_THAT(reminderAfterLeaving(),
                testing::AllOf(testing::HasSubstr(tomorrow), testing::Not(testing::HasSubstr(today))));
}

TEST_F(ReminderTest, OnlyProductionSetsOne) {
    launchOffline();
    EXPECT_EQ(reminderAfterLeaving(), "");
}

} // namespace
} // namespace brackwell
