/*
 * Turns the text of command arguments into numbers and pairs, and throws a DriverError that quotes
 * the text when it doesn't fit.
 */
#include "driver/Extensions.h"

#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <cmath>

namespace brackwell {
namespace {

template <class Number>
Number parse(std::string_view text, const char* kind) {
    const auto number = Strings::toNumber<Number>(text);
    // Infinity and NaN are refused too, so callers get only finite numbers.
    if (!number || !std::isfinite(*number)) {
        throw DriverError(fmt::format("\"{0}\" is not {1}", text, kind));
    }
    return *number;
}

} // namespace

double parseNumber(std::string_view text) {
    return parse<double>(text, "a number");
}

int parseInteger(std::string_view text) {
    return parse<int>(text, "a whole number");
}

Vec2 parsePair(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        throw DriverError(fmt::format("\"{0}\" is not of the form X,Y", text));
    }
    // Splits at the first comma: "12,40" gives x 12 and y 40.
    return {parseNumber(text.substr(0, comma)), parseNumber(text.substr(comma + 1))};
}

} // namespace brackwell
