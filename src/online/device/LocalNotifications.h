// Reminds the player of the free daily word challenge. The reminder is set anew each time that the app loses focus.
#pragma once

#include "common/time/DateTime.h"
#include "engine/scene/Component.h"
#include "platform/Reminders.h"

namespace brackwell {

class LocalNotifications : public Component {
public:
    static constexpr const char* ANDROID_CHANNEL_ID = "3588e519-6e03-49ed-993d-c463aa4aa66a";

    static inline Ref<LocalNotifications> instance;

    static Reminders::Notification createNotification();
    static DateTime dailyBonusDeliveryTime(DateTime now, bool isTodaysChallengeOpen);
    static void scheduleDailyBonusNotification();
    static void scheduleTestNotification();

private:
    void awake() override;
    void onApplicationFocus(bool hasFocus) override;
};

} // namespace brackwell
