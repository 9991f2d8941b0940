/*
 * Turns numbers, durations and dates into text for display. Numbers first become plain text with a
 * point, then go through Culture::localizeNumber for their separators, and lose trailing zeros
 * last if that is wanted. abbreviateNumber, signedInt and daysAgoText build on formatNumber, while
 * durations and dates are put together field by field and take just a separator from the culture.
 */
#include "common/text/Formatting.h"

#include "common/json/FixedPoint.h"
#include "common/text/Culture.h"
#include "engine/core/Log.h"

#include <cmath>

namespace brackwell::Common {

namespace {

// Far beyond any real duration, and well within what a TimeSpan holds.
constexpr double MAX_SECONDS = 1e11;

template <class Real>
std::string formatReal(Real value, int decimals, bool doStripTrailingZeros) {
    // Infinities and NaN have no decimals, so they skip the fixed-point step and the stripping.
    if (!std::isfinite(value)) {
        return Culture::localizeNumber(fmt::format("{0}", value));
    }
    // Localizing must come before stripping, which looks for the culture's own separator.
    std::string text = Culture::localizeNumber(toFixedPoint(value, decimals));
    return doStripTrailingZeros ? stripTrailingZeros(std::move(text)) : text;
}

} // namespace

std::string formatNumber(int value) {
    return formatNumber(std::int64_t{value});
}

std::string formatNumber(std::int64_t value) {
    return Culture::localizeNumber(std::to_string(value));
}

std::string formatNumber(float value, int decimalPrecision, bool doStripTrailingZeros) {
    return formatReal(value, decimalPrecision, doStripTrailingZeros);
}

std::string formatNumber(double value, int decimalPrecision, bool doStripTrailingZeros) {
    return formatReal(value, decimalPrecision, doStripTrailingZeros);
}

std::string formatNumber(const Decimal& value) {
    // Passes through a double, so digits beyond its precision are lost.
    return formatNumber(value.toDouble());
}

std::string stripTrailingZeros(std::string valueString) {
    const std::string& separator = Culture::decimalSeparator();
    // Without a separator the zeros are part of the whole number, and 100 would shrink to 1. With
    // one, 2.50 becomes 2.5, and 3.00 becomes 3. and then 3.
    if (valueString.find(separator) != std::string::npos) {
        valueString.erase(valueString.find_last_not_of('0') + 1);
        if (valueString.ends_with(separator)) {
            // The separator may take more than one byte in UTF-8.
            valueString.resize(valueString.size() - separator.size());
        }
    }
    return valueString;
}

std::string abbreviateNumber(double value, int decimals, bool doStripTrailingZeros, std::int64_t minAbbreviatedValue) {
    const auto inUnitsOf = [&](double divisor, const char* suffix) {
        // The suffix goes on last, since a letter at the end would hide the zeros from the
        // stripping. With one decimal, 1500 becomes 1.5K.
        return formatNumber(value / divisor, decimals, doStripTrailingZeros) + suffix;
    };
    if (value < static_cast<double>(minAbbreviatedValue)) {
        return inUnitsOf(1, "");
    }
    if (value < 1e6) {
        return inUnitsOf(1e3, "K");
    }
    return value < 1e9 ? inUnitsOf(1e6, "M") : inUnitsOf(1e9, "B");
}

std::string signedInt(int number, std::string_view prefix, std::string_view suffix, bool showPlus) {
    const char* plus = showPlus ? "+" : "";
    // The sign stands before the prefix, so -5 with "$" gives -$5. Zero counts as positive and
    // gets a plus if one is asked for. Widening to 64 bits first lets the lowest int be negated
    // without overflow.
    return fmt::format("{0}{1}{2}{3}", number < 0 ? "-" : plus, prefix, formatNumber(std::abs(std::int64_t{number})),
                       suffix);
}

std::string secondsFormatted(double totalSeconds, bool roundSeconds) {
    // Infinities end up at the limits and NaN at 0, so the rounding below always gets a number
    // that fits.
    const double seconds = std::isnan(totalSeconds) ? 0 : std::clamp(totalSeconds, -MAX_SECONDS, MAX_SECONDS);
    // Rounding here goes upwards: 1.2 seconds show as 2, and a countdown reaches 0 only when
    // nothing is left.
    const std::int64_t milliseconds = std::llround((roundSeconds ? std::ceil(seconds) : seconds) * 1000);
    // Rounding the whole duration, not just its seconds, carries 59.999 into the minutes.
    const std::int64_t hundredths = (std::abs(milliseconds) + 5) / 10;
    // Holds whole seconds only, as the hundredths are printed separately. 3661.5 seconds leave
    // 3661 here and 50 over, which gives 1:01:01.50.
    const TimeSpan span{hundredths / 100 * TimeSpan::TICKS_PER_SECOND};

    // A duration that rounds to nothing gets no minus: -0.004 seconds show as 00:00.00.
    std::string text = milliseconds < 0 && hundredths > 0 ? "-" : "";
    if (span.days() > 0) {
        text += fmt::format("{0}D:", span.days());
    }
    // Goes by the total, so that exactly one day still shows its hour, as 1D:0:00:00.
    if (span.totalHours() >= 1) {
        text += fmt::format("{0}:", span.hours());
    }
    text += fmt::format("{0:02}:{1:02}", span.minutes(), span.seconds());
    if (!roundSeconds) {
        text += fmt::format("{0}{1:02}", Culture::decimalSeparator(), hundredths % 100);
    }
    return text;
}

std::string daysAgoText(int daysAgo) {
    switch (daysAgo) {
    case 0: return "Today";
    case 1: return "Yesterday";
    default: return fmt::format("{0} Days Ago", formatNumber(daysAgo));
    }
}

std::string formatDate(DateTime date, int format) {
    const std::string_view month = monthNames[date.month()];
    // Short names such as May, June and July stay whole, and March becomes Mar.
    const std::string_view shortMonth = month.size() < 5 ? month : month.substr(0, 3);
    const std::string_view weekday = dayNames[date.dayOfWeek()];
    const int day = date.day();
    const int year = date.year();
    switch (format) {
    case 0: return fmt::format("{0}, {1} {2}, {3:04}", weekday, month, day, year);
    case 1: return fmt::format("{0} {1}, {2:04}", month, day, year);
    case 2: return fmt::format("{0} {1} {2}", day, shortMonth, year);
    // The month comes first in every culture, and only the separator changes. 9 March 2024 gives
    // 3/9/24 with a slash.
    case 3: return fmt::format("{1}{0}{2}{0}{3:02}", Culture::dateSeparator(), date.month(), day, year % 100);
    case 4: return fmt::format("{0} {1}", month, day);
    case 5: return fmt::format("{0} {1}, {2:04}", shortMonth, day, year);
    case 6: return fmt::format("{0}, {1} {2}", weekday, month, day);
    case 7: return std::string(weekday);
    case 8: return fmt::format("{0}, {1} {2}, {3:04}", weekday, shortMonth, day, year);
    // The year, month and day order of ISO 8601, with a fixed hyphen whatever the culture.
    case 9: return fmt::format("{0:04}-{1:02}-{2:02}", year, date.month(), day);
    default: Log::error("Unknown date format: {0}", format); return "";
    }
}

} // namespace brackwell::Common
