/*
 * Writes the reminder as named text fields over the one before, since opening the stream empties
 * the file. The flush makes a failed write show in time for the warning.
 */
#include "platform/desktop/FileReminders.h"

#include "platform/Platform.h"

#include <fmt/core.h>

#include <fstream>

namespace brackwell {

void FileReminders::schedule(const Notification& notification) {
    const std::string text = fmt::format("time = {}\nchannel = {}\ntitle = {}\nbody = {}\n", notification.deliveryTime,
                                         channelName, notification.title, notification.body);
    if (!(std::ofstream(path) << text).flush()) {
        Platform::warn("Reminders.schedule: couldn't write " + path);
    }
}

} // namespace brackwell
