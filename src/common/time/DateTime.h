// A calendar date and time of day in the years 1 to 9999, as a clock on a wall would show it: it carries no time
// zone, so subtract only values that came from the same clock (two server time stamps, or two local times).
#pragma once

#include "common/time/TimeSpan.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

class DateTime {
public:
    enum class Kind { UNSPECIFIED, UNIVERSAL, LOCAL };

    // The earliest value: the start of 1 January of the year 1.
    constexpr DateTime() = default;
    // A tick count outside the calendar gives its nearest end.
    constexpr explicit DateTime(std::int64_t ticks, Kind kind = Kind::UNSPECIFIED)
        : tickCount(std::clamp<std::int64_t>(ticks, 0, MAX_TICKS)), clockKind(kind) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Kind kind = Kind::UNSPECIFIED);

    static constexpr DateTime minValue() { return {}; }
    static constexpr DateTime maxValue() { return DateTime(MAX_TICKS); }
    // Both come from the platform's clock.
    static DateTime now();
    static DateTime utcNow();
    static DateTime fromUnixSeconds(double seconds);

    // Reads "2024-01-05", optionally followed by a blank or "T" and "13:04", "13:04:05" or "13:04:05.250". A time
    // that ends in "Z" or an offset such as "+02:00" is converted to universal time.
    static std::optional<DateTime> parse(std::string_view text);
    // "2024-01-05 13:04:05".
    std::string ToString() const;

    // Intervals of 100 nanoseconds since minValue().
    constexpr std::int64_t ticks() const { return tickCount; }
    constexpr Kind kind() const { return clockKind; }
    double unixSeconds() const;

    int year() const;
    int month() const;
    int day() const;
    // Sunday is 0.
    int dayOfWeek() const;
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    int millisecond() const { return timeOfDay().milliseconds(); }
    constexpr TimeSpan timeOfDay() const { return {tickCount % TimeSpan::fromDays(1).ticks}; }
    // The midnight at which this day began.
    constexpr DateTime date() const { return *this - timeOfDay(); }

    constexpr DateTime addSeconds(double seconds) const { return *this + TimeSpan::fromSeconds(seconds); }
    constexpr DateTime addDays(double days) const { return *this + TimeSpan::fromDays(days); }
    constexpr DateTime operator+(TimeSpan span) const { return DateTime(tickCount + span.ticks, clockKind); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(tickCount - span.ticks, clockKind); }
    constexpr TimeSpan operator-(DateTime other) const { return {tickCount - other.tickCount}; }

    // The kind plays no part in comparisons.
    constexpr bool operator==(DateTime other) const { return tickCount == other.tickCount; }
    constexpr auto operator<=>(DateTime other) const { return tickCount <=> other.tickCount; }

private:
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    std::int64_t tickCount = 0;
    Kind clockKind = Kind::UNSPECIFIED;
};

namespace Common {

// Of two equal dates, both give the second.
DateTime minDate(DateTime first, DateTime second);
DateTime maxDate(DateTime first, DateTime second);
// The start, and every whole day after it up to the end.
std::vector<DateTime> getDateRange(DateTime startDate, DateTime endDate);
DateTime setTime(DateTime dateTime, int hours, int minutes);

} // namespace Common
} // namespace brackwell
