// Nothing wakes a closed app on the desktop, so the waiting reminder is only kept, as a text file in the data folder.
#pragma once

#include "platform/Reminders.h"

namespace brackwell {

class FileReminders : public Reminders {
public:
    static constexpr const char* FILE_NAME = "reminder.txt";

    explicit FileReminders(std::string filePath) : path(std::move(filePath)) {}

    void initialize(const Channel& channel) override { channelName = channel.name; }
    void schedule(const Notification& notification) override;

private:
    std::string path;
    std::string channelName;
};

} // namespace brackwell
