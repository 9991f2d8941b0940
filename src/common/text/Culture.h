// The conventions by which numbers, dates and letter case are shown: those of the device, or English where the
// device names none.
#pragma once

#include <string>
#include <string_view>

namespace brackwell::Culture {

// Takes a locale name such as "de_DE", in place of the device's.
void setCurrent(const std::string& name);
const std::string& name();

const std::string& decimalSeparator();
const std::string& dateSeparator();

// The order of names in a list.
bool sortsBefore(const std::string& first, const std::string& second);

// Rewrites a plain number such as "-1234.50" with the culture's sign and separators, keeping its decimals.
std::string localizeNumber(std::string_view plainNumber);

} // namespace brackwell::Culture
