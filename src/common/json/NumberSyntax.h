// Reads numbers from texts in the same way whatever the device's culture. The whole text must be the number, with
// only white space around it; a leading sign is allowed, and "nan", "inf" and hexadecimal are not.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brackwell::NumberSyntax {

std::string_view trim(std::string_view text);

std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseLong(std::string_view text);

// With an optional point and exponent. A number too large for the type gives an infinity.
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
// Also allows "," among the digits before the point.
std::optional<double> parseGroupedDouble(std::string_view text);

} // namespace brackwell::NumberSyntax
