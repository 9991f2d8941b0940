// A decimal number that keeps exactly the digits it was written with, as a price must.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brackwell {

class Decimal {
public:
    // Digits with an optional point and "," group separators, and a sign before or after them.
    static std::optional<Decimal> parse(std::string_view text);

    // Plain, such as "-1200.50".
    const std::string& ToString() const { return digits; }
    double toDouble() const;

private:
    std::string digits = "0";
};

} // namespace brackwell
