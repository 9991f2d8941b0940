/*
 * When the app loses focus in production, schedules a reminder for the next morning or afternoon
 * hour that suits the state of the daily challenge. awake registers the channel, and
 * createNotification puts that channel's id on each notification as its group, so the two must
 * keep using the same constant. The choice of the hour depends on its arguments alone.
 */
#include "online/device/LocalNotifications.h"

#include "engine/core/Log.h"
#include "engine/templates/Describe.h"
#include "online/api/GameEnv.h"
#include "platform/Platform.h"
#include "wordguess/WordGuess.h"

namespace brackwell {
namespace {

constexpr int MORNING_HOUR = 11;
constexpr int AFTERNOON_HOUR = 16;
// The body of the test notification names these 10 seconds, so the two change together.
constexpr double TEST_DELAY_SECONDS = 10;

void schedule(DateTime time, std::string title, std::string body) {
    Reminders::Notification notification = LocalNotifications::createNotification();
    notification.title = std::move(title);
    notification.body = std::move(body);
    notification.deliveryTime = time.ToString();
    Platform::service<Reminders>().schedule(notification);
}

} // namespace

DESCRIBE(LocalNotifications) {}

void LocalNotifications::awake() {
    instance = this;
    Platform::service<Reminders>().initialize(
        {.id = ANDROID_CHANNEL_ID,
         .name = "Daily Bonus Reminders",
         .description = "A daily reminder when you can play the daily bonus to earn free coins."});
}

void LocalNotifications::onApplicationFocus(bool hasFocus) {
    if (!hasFocus && GameEnv::isProd()) {
        scheduleDailyBonusNotification();
    }
}

Reminders::Notification LocalNotifications::createNotification() {
    return {.group = ANDROID_CHANNEL_ID, .smallIcon = "icon_small", .largeIcon = "icon_large"};
}

// With the challenge open, 09:20 gives 11:00 today, and 11:00 or 15:59 gives 16:00 today. From
// 16:00 on, or once the challenge is no longer open, it is 11:00 tomorrow. As the hours are
// compared with "less than", the chosen time is later than `now`.
DateTime LocalNotifications::dailyBonusDeliveryTime(DateTime now, bool isTodaysChallengeOpen) {
    if (isTodaysChallengeOpen && now.hour() < AFTERNOON_HOUR) {
        return Common::setTime(now, now.hour() < MORNING_HOUR ? MORNING_HOUR : AFTERNOON_HOUR, 0);
    }
    // The day is added before the hour is set, so the end of a month needs no special case: 17:00
    // on 31 January gives 11:00 on 1 February.
    return Common::setTime(now.addDays(1), MORNING_HOUR, 0);
}

void LocalNotifications::scheduleDailyBonusNotification() {
    // Local time, so that 11 and 16 are hours of the player's own day.
    const DateTime time = dailyBonusDeliveryTime(DateTime::now(), WordGuess::isDailyBonusAvailable());
    Log::info("Scheduling daily bonus notification for {0}", time.ToString());
    schedule(time, "A new daily word challenge is ready to be played.",
             "Play the daily word challenge and earn free coins, even if you don't guess the word in six tries.");
}

void LocalNotifications::scheduleTestNotification() {
    const DateTime time = DateTime::now().addSeconds(TEST_DELAY_SECONDS);
    Log::info("Scheduling test notification for {0}", time.ToString());
    schedule(time, "This is a test local notification.",
             "This goes out 10 seconds after closing the app, so start the app then minimize it immediately and wait.");
}

} // namespace brackwell
