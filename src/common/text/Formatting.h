// Turns numbers, durations and dates into the texts that the player sees, in the current culture. Screens never
// format these themselves, so that they look the same everywhere.
#pragma once

#include "common/json/Decimal.h"
#include "common/time/DateTime.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace brackwell::Common {

// By month number.
inline constexpr std::array<std::string_view, 13> monthNames = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};
inline constexpr std::array<std::string_view, 7> dayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                             "Thursday", "Friday", "Saturday"};

// With grouped digits: "1,234,567".
std::string formatNumber(int value);
std::string formatNumber(std::int64_t value);
std::string formatNumber(float value, int decimalPrecision = 2, bool doStripTrailingZeros = false);
std::string formatNumber(double value, int decimalPrecision = 2, bool doStripTrailingZeros = false);
std::string formatNumber(const Decimal& value);

// "1,200.50" gives "1,200.5", and "1,200.00" gives "1,200".
std::string stripTrailingZeros(std::string valueString);
// "12K", "1.5M", "2B".
std::string abbreviateNumber(double value, int decimals = 2, bool doStripTrailingZeros = true,
                             std::int64_t minAbbreviatedValue = 10000);
std::string signedInt(int number, std::string_view prefix = {}, std::string_view suffix = {}, bool showPlus = true);

// "01:05", "1:02:05" or "1D:1:01:01": rounded up to a whole second, or else with hundredths.
std::string secondsFormatted(double totalSeconds, bool roundSeconds = true);
std::string daysAgoText(int daysAgo);

// 0  Friday, January 5, 2024    4  January 5            8  Friday, Jan 5, 2024
// 1  January 5, 2024            5  Jan 5, 2024          9  2024-01-05
// 2  5 Jan 2024                 6  Friday, January 5
// 3  1/5/24                     7  Friday
std::string formatDate(DateTime date, int format = 0);

} // namespace brackwell::Common
