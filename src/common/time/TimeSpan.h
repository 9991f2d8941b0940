// A signed length of time, counted in ticks of 100 nanoseconds.
#pragma once

#include <compare>
#include <cstdint>

namespace brackwell {

namespace Common {
inline constexpr int SECONDS_PER_MINUTE = 60;
inline constexpr int SECONDS_PER_HOUR = 3600;
inline constexpr int SECONDS_PER_DAY = 86400;
} // namespace Common

struct TimeSpan {
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

    std::int64_t ticks = 0;

    static constexpr TimeSpan fromSeconds(double seconds) {
        // The cast cuts toward zero, so half a tick is first added away from zero to round to the
        // nearest: -2.6 ticks become -3.1 and are stored as -3. The result must fit 64 bits, which
        // is some 29,000 years either way.
        return {static_cast<std::int64_t>(seconds * TICKS_PER_SECOND + (seconds < 0 ? -0.5 : 0.5))};
    }
    static constexpr TimeSpan fromMinutes(double minutes) { return fromSeconds(minutes * Common::SECONDS_PER_MINUTE); }
    static constexpr TimeSpan fromHours(double hours) { return fromSeconds(hours * Common::SECONDS_PER_HOUR); }
    static constexpr TimeSpan fromDays(double days) { return fromSeconds(days * Common::SECONDS_PER_DAY); }

    // A double holds every tick count exactly up to 2^53, about 28 years; a longer span may lose
    // its last ticks.
    constexpr double totalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
    constexpr double totalMinutes() const { return totalSeconds() / Common::SECONDS_PER_MINUTE; }
    constexpr double totalHours() const { return totalSeconds() / Common::SECONDS_PER_HOUR; }

    // The components, each cut toward zero: hours run to 23, minutes and seconds to 59.
    constexpr int days() const { return static_cast<int>(wholeSeconds() / Common::SECONDS_PER_DAY); }
    // 90,061 seconds are 25 whole hours, which leaves 1 here beside 1 day. A negative span has
    // negative components: -90 seconds give -1 minute and -30 seconds.
    constexpr int hours() const { return static_cast<int>(wholeSeconds() / Common::SECONDS_PER_HOUR % 24); }
    constexpr int minutes() const { return static_cast<int>(wholeSeconds() / Common::SECONDS_PER_MINUTE % 60); }
    constexpr int seconds() const { return static_cast<int>(wholeSeconds() % 60); }
    // Of 12,345,678 ticks, 2,345,678 are left after the whole second, which makes 234.
    constexpr int milliseconds() const { return static_cast<int>(ticks % TICKS_PER_SECOND / 10'000); }
    constexpr std::int64_t wholeSeconds() const { return ticks / TICKS_PER_SECOND; }

    constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    // Defaulting this also supplies ==, so equality is exact to the tick.
    auto operator<=>(const TimeSpan&) const = default;
};

} // namespace brackwell
