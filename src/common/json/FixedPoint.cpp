/*
 * Rounds on decimal characters instead of the binary value: the number is printed in scientific
 * form, laid out as plain digits, cut one digit past the wanted decimals and rounded by a carry.
 */
#include "common/json/FixedPoint.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace brackwell {

namespace {

constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;

// For 2.0005f with three decimals, "2.000500e+00" is laid out as "02000500" and cut to "020005".
// The last 5 carries and leaves "02001", which becomes "02.001" and then "2.001".
std::string write(double value, int significantDigits, int decimals) {
    decimals = std::max(decimals, 0);
    const std::string scientific = fmt::format("{0:.{1}e}", std::abs(value), significantDigits - 1);
    const std::size_t exponentAt = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(exponentAt + 1));

    // The zeros in front reach to the units, with one to spare for a carry.
    std::string digits(std::max(-exponent, 0) + 1, '0');
    digits += scientific.front() + scientific.substr(2, exponentAt - 2);
    const std::size_t wholeLength = std::max(exponent, 0) + 2;
    digits.resize(wholeLength + decimals + 1, '0');

    bool carry = digits.back() >= '5';
    digits.pop_back();
    // The spare zero in front stops the carry at the latest: 9.99 with one decimal goes from "099"
    // to "100", written "10.0".
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }

    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    if (decimals > 0) {
        digits.insert(wholeLength, ".");
    }
    return (value < 0 && !isZero ? "-" : "") + digits.substr(digits.front() == '0' ? 1 : 0);
}

} // namespace

std::string toFixedPoint(float value, int decimals) {
    return write(value, FLOAT_DIGITS, decimals);
}

std::string toFixedPoint(double value, int decimals) {
    return write(value, DOUBLE_DIGITS, decimals);
}

} // namespace brackwell
