/*
 * Converts between seconds since 1970 and calendar text, always in UTC. The checks of dates parse
 * a text and then compare it, as text or as a day number, with what the time functions give.
 */
#include "core/Calendar.h"

#include <fmt/core.h>

#include <ctime>

namespace brackwell::server::Calendar {

std::string format(int64_t time) {
    const std::time_t seconds = time;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    // `strftime` returns the length it wrote, here 19 characters for a four-digit year, and that
    // becomes the string's length.
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts)};
}

std::string formatMicroseconds(int64_t microseconds) {
    // Six padded digits keep the order: unpadded, ".250" would sort after ".1000".
    return fmt::format("{}.{:06}", format(microseconds / MICROSECONDS), microseconds % MICROSECONDS);
}

bool isDate(const std::string& text) {
    std::tm parts{};
    // Writing the date out again catches both loose spellings and days that the month does not have.
    return strptime(text.c_str(), "%Y-%m-%d", &parts) != nullptr && format(timegm(&parts)) == text + " 00:00:00";
}

bool isNearDate(const std::string& date, int64_t time) {
    std::tm parts{};
    if (strptime(date.c_str(), "%Y-%m-%d", &parts) == nullptr) {
        return false;
    }
    const int64_t days = timegm(&parts) / DAY - time / DAY;
    return days >= -1 && days <= 1;
}

int64_t weekOf(int64_t time) {
    constexpr int64_t FROM_SUNDAY_TO_EPOCH = 4 * DAY;
    // Day 0 was a Thursday. Sunday 4 January 1970 is day 3, and (3 + 4) / 7 = 1, while the
    // Saturday before gives 6 / 7 = 0.
    return (time + FROM_SUNDAY_TO_EPOCH) / WEEK;
}

} // namespace brackwell::server::Calendar
