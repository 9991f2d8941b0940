/*
 * Parses a colour from hex text, with one digit per channel for lengths 3 and 4 and two for 6 and
 * 8.
 */
#include "engine/core/Color.h"

#include <array>
#include <charconv>

namespace brackwell {

std::optional<Color> Color::fromHex(std::string_view digits) {
    const size_t length = digits.size();
    if (length != 3 && length != 4 && length != 6 && length != 8) {
        return std::nullopt;
    }
    const size_t step = length > 4 ? 2 : 1;
    // Dividing by the largest value makes both forms agree: F and FF give 1, and 8 equals 88.
    const float full = step == 2 ? 255.0f : 15.0f;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i * step < length; ++i) {
        const char* first = digits.data() + i * step;
        unsigned value = 0;
        // The end pointer shows whether the whole channel was read: "1G" stops after the 1 and is
        // refused.
        if (std::from_chars(first, first + step, value, 16).ptr != first + step) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(value) / full;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace brackwell
