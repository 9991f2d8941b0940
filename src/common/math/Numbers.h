// Signs, ranges and the game's roundings. Scores depend on exactly how each of them treats a half.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace brackwell::Common {

constexpr int min(int first, int second) {
    return std::min(first, second);
}

constexpr int max(int first, int second) {
    return std::max(first, second);
}

// -1, 0 or 1; 0 also for a NaN.
template <class Number>
constexpr int sign(Number value) {
    return (value > 0) - (value < 0);
}

// The bounds are included, and may come in either order.
template <class Number>
constexpr bool isInRange(Number value, Number bound, Number otherBound) {
    return value >= std::min(bound, otherBound) && value <= std::max(bound, otherBound);
}

// Halves go to the even neighbour.
inline double round(double val, int decimalPlaces = 0) {
    const double scale = std::pow(10.0, decimalPlaces);
    return std::nearbyint(val * scale) / scale;
}

inline float round(float val, int decimalPlaces = 0) {
    return static_cast<float>(round(double{val}, decimalPlaces));
}

// Halves go up: -2.5 gives -2, and -2.7 gives -3.
inline int roundToInt(float value) {
    return static_cast<int>(std::floor(value + 0.5F));
}

// The double forms add a half and cut toward zero: -2.7 gives -2.
inline std::int64_t roundToLong(double doubleVal) {
    return static_cast<std::int64_t>(std::trunc(doubleVal + 0.5));
}

inline int roundToInt(double value) {
    return static_cast<int>(roundToLong(value));
}

} // namespace brackwell::Common
