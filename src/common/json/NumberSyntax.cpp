/*
 * Reads numbers with std::from_chars, which ignores the locale. The typed functions share the
 * parse template: bareNumber cuts the text down to what from_chars accepts, and from_chars must
 * then consume all of it. Text that is not a number comes back as an empty optional.
 * parseGroupedDouble takes out its commas first and then goes the way of parseDouble.
 */
#include "common/json/NumberSyntax.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace brackwell::NumberSyntax {

namespace {

// What from_chars should see: it takes no white space and no "+", but would take "nan" and "inf".
std::optional<std::string_view> bareNumber(std::string_view text) {
    text = trim(text);
    const std::size_t signLength = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    // A digit or a point must follow the sign at once, which turns away "nan", "inf" and "+-5",
    // and empty text as well, where the search gives npos.
    if (text.find_first_of("0123456789.", signLength) != signLength) {
        return std::nullopt;
    }
    return text.substr(text.starts_with('+') ? 1 : 0);
}

// from_chars reports overflow and underflow alike.
template <class T>
T outOfRangeValue(std::string_view number) {
    const std::size_t exponent = number.find_first_of("eE");
    // Without an exponent, a number is too small rather than too large when its first nonzero
    // digit comes after the point.
    const bool isTiny = exponent != std::string_view::npos ? number[exponent + 1] == '-'
                                                           : number.find_first_of("123456789") > number.find('.');
    const T magnitude = isTiny ? 0 : std::numeric_limits<T>::infinity();
    return number.starts_with('-') ? -magnitude : magnitude;
}

template <class T>
std::optional<T> parse(std::string_view text) {
    const std::optional<std::string_view> number = bareNumber(text);
    if (!number) {
        return std::nullopt;
    }
    T value{};
    const auto [stop, error] = std::from_chars(number->begin(), number->end(), value);
    // Even for a number out of range, from_chars stops at the number's end, so "1e999x" is refused
    // here and not read as infinity.
    if (stop != number->end()) {
        return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<T>) {
        if (error == std::errc::result_out_of_range) {
            return outOfRangeValue<T>(*number);
        }
    }
    return error == std::errc() ? std::optional(value) : std::nullopt;
}

} // namespace

std::string_view trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    // In text of white space alone, npos is capped to the size here, and npos + 1 wraps to 0
    // below, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    return text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
}

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<std::int64_t> parseLong(std::string_view text) {
    return parse<std::int64_t>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parse<float>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    return parse<double>(text);
}

std::optional<double> parseGroupedDouble(std::string_view text) {
    // Checked while the commas are in place, since ",5" would otherwise turn into a valid "5".
    if (!bareNumber(text)) {
        return std::nullopt;
    }
    // "1,234.5" becomes "1234.5". A comma after the point stays and makes parseDouble fail, but
    // the grouping itself is not checked: "1,2" gives 12.
    const std::size_t integerEnd = std::min(text.find_first_of(".eE"), text.size());
    std::string plain(text.substr(0, integerEnd));
    std::erase(plain, ',');
    return parseDouble(plain.append(text.substr(integerEnd)));
}

} // namespace brackwell::NumberSyntax
