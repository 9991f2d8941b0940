// The device's local notifications, which it shows while the app is away. A new one replaces the one that is waiting
// on its channel.
#pragma once

#include <string>

namespace brackwell {

class Reminders {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
    };

    struct Notification {
        std::string group;
        std::string smallIcon;
        std::string largeIcon;
        std::string title;
        std::string body;
        // By the device's own clock, as "2024-01-05 11:00:00".
        std::string deliveryTime;
    };

    virtual ~Reminders() = default;

    virtual void initialize(const Channel& channel) = 0;
    virtual void schedule(const Notification& notification) = 0;
};

} // namespace brackwell
