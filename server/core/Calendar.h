// Dates as the client reads them, and the weeks of the leaderboards and raffles. The server lives in UTC.
#pragma once

#include <cstdint>
#include <string>

namespace brackwell::server::Calendar {

constexpr int64_t HOUR = 3600;
constexpr int64_t DAY = 24 * HOUR;
constexpr int64_t WEEK = 7 * DAY;
constexpr int64_t MICROSECONDS = 1'000'000;

// "2024-03-07 18:05:09"
std::string format(int64_t time);

// "2024-03-07 18:05:09.000250". Such texts sort as their times do.
std::string formatMicroseconds(int64_t microseconds);

// Whether the text is a day of the calendar, written as "2024-03-07".
bool isDate(const std::string& text);

// Whether a date, as above, is the day of that time in UTC, or the day before or after it: a player's own day, in
// whichever time zone, is always one of those three.
bool isNearDate(const std::string& date, int64_t time);

// A number that grows by one at the start of each Sunday.
int64_t weekOf(int64_t time);

} // namespace brackwell::server::Calendar
