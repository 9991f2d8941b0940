/*
 * Converts between tick counts, calendar fields, Unix seconds and text. Calendar work goes through
 * std::chrono, which counts days from 1970, so UNIX_EPOCH links the two scales in both directions.
 * The current time starts as the platform's Unix seconds, and now() shifts it to local time.
 */
#include "common/time/DateTime.h"

#include "common/json/NumberSyntax.h"
#include "platform/Platform.h"

#include <fmt/core.h>
#include <re2/re2.h>

#include <chrono>
#include <ctime>

namespace brackwell {

namespace {

constexpr DateTime UNIX_EPOCH(621'355'968'000'000'000, DateTime::Kind::UNIVERSAL);

std::chrono::year_month_day calendarDay(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

std::chrono::sys_days dayOf(DateTime date) {
    // Going back to midnight first makes the difference a whole number of days. Before 1970 it is
    // negative, and cutting off a fraction could land on the following day.
    return std::chrono::sys_days(std::chrono::days((date.date() - UNIX_EPOCH).days()));
}

// An optional group that did not match counts as 0.
double numberIn(const std::string& group) {
    return NumberSyntax::parseDouble(group).value_or(0);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind) {
    // A day past the end of its month runs on into the next: 30 February 2024 becomes 1 March.
    // Callers that must refuse such dates check them first, as parse() does.
    const std::int64_t days = std::chrono::sys_days(calendarDay(year, month, day)).time_since_epoch().count();
    const std::int64_t seconds = ((days * 24 + hour) * 60 + minute) * 60 + second;
    *this = DateTime(UNIX_EPOCH.ticks() + seconds * TimeSpan::TICKS_PER_SECOND, kind);
}

DateTime DateTime::now() {
    const DateTime universal = utcNow();
    const auto seconds = static_cast<std::time_t>(universal.unixSeconds());
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff includes daylight saving at that moment. The ticks are wrapped anew because
    // addSeconds() would keep the kind UNIVERSAL.
    return DateTime(universal.addSeconds(static_cast<double>(local.tm_gmtoff)).ticks(), Kind::LOCAL);
}

DateTime DateTime::utcNow() {
    return fromUnixSeconds(Platform::clock().wallSeconds());
}

DateTime DateTime::fromUnixSeconds(double seconds) {
    // Clamped while still a double, since a huge value would not fit the 64-bit tick count.
    return UNIX_EPOCH.addSeconds(std::clamp(seconds, minValue().unixSeconds(), maxValue().unixSeconds()));
}

double DateTime::unixSeconds() const {
    return (*this - UNIX_EPOCH).totalSeconds();
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    static const RE2 SYNTAX(R"(\s*(\d{4})-(\d\d?)-(\d\d?))"
                            R"((?:[ T]([01]?\d|2[0-3]):([0-5]\d)(?::([0-5]\d(?:\.\d+)?))?)"
                            R"((Z|([+-])([01]\d):?([0-5]\d))?)?\s*)");
    int year = 0;
    int month = 0;
    int day = 0;
    std::string hour, minute, second, zone, zoneSign, zoneHours, zoneMinutes;
    // The pattern lets through dates such as 2024-02-30, which ok() refuses. The year 0 is valid
    // to std::chrono but lies before minValue().
    if (!RE2::FullMatch(text, SYNTAX, &year, &month, &day, &hour, &minute, &second, &zone, &zoneSign, &zoneHours,
                        &zoneMinutes) ||
        year < 1 || !calendarDay(year, month, day).ok()) {
        return std::nullopt;
    }
    // For "13:04+02:00" the offset is 120, and 784 - 120 = 664 minutes is 11:04 universal time.
    // "Z" leaves these groups empty and gives 0.
    const double offset = (numberIn(zoneHours) * 60 + numberIn(zoneMinutes)) * (zoneSign == "-" ? -1 : 1);
    const double minutes = numberIn(hour) * 60 + numberIn(minute) - offset;
    // The time is added to midnight, so an offset can move the date: 01:00+02:00 on 1 January
    // gives 23:00 on 31 December.
    return DateTime(year, month, day, 0, 0, 0, zone.empty() ? Kind::UNSPECIFIED : Kind::UNIVERSAL)
        .addSeconds(minutes * 60 + numberIn(second));
}

std::string DateTime::ToString() const {
    return fmt::format("{0:04}-{1:02}-{2:02} {3:02}:{4:02}:{5:02}", year(), month(), day(), hour(), minute(), second());
}

int DateTime::year() const {
    return static_cast<int>(std::chrono::year_month_day(dayOf(*this)).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(dayOf(*this)).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(dayOf(*this)).day()));
}

int DateTime::dayOfWeek() const {
    return static_cast<int>(std::chrono::weekday(dayOf(*this)).c_encoding());
}

DateTime Common::minDate(DateTime first, DateTime second) {
    return first < second ? first : second;
}

DateTime Common::maxDate(DateTime first, DateTime second) {
    return first > second ? first : second;
}

std::vector<DateTime> Common::getDateRange(DateTime startDate, DateTime endDate) {
    std::vector<DateTime> dates;
    // Whole days are counted from the start's time of day: from the 5th at 18:00 to the 7th at
    // 09:00 is 39 hours, or 1 day, which gives the 5th and the 6th.
    for (int i = 0; i <= (endDate - startDate).days(); ++i) {
        dates.push_back(startDate.addDays(i));
    }
    return dates;
}

DateTime Common::setTime(DateTime dateTime, int hours, int minutes) {
    // date() drops the old time but keeps the kind. Hours past 23 carry over, so 25 gives 01:00 on
    // the next day.
    return dateTime.date() + TimeSpan::fromHours(hours) + TimeSpan::fromMinutes(minutes);
}

} // namespace brackwell
