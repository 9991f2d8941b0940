/*
 * Checks that a text is a number but stores its digits as text, in one plain form: a leading minus
 * if negative, no group separators and no spare zeros in front.
 */
#include "common/json/Decimal.h"

#include "common/json/NumberSyntax.h"

#include <algorithm>

namespace brackwell {

std::optional<Decimal> Decimal::parse(std::string_view text) {
    text = NumberSyntax::trim(text);
    const bool isNegative = text.starts_with('-') || text.ends_with('-');
    if (text.starts_with('-') || text.starts_with('+')) {
        text.remove_prefix(1);
    } else if (text.ends_with('-') || text.ends_with('+')) {
        text.remove_suffix(1);
    }
    // With one sign removed, any other sign or an exponent fails here, so "-5-" and "1e3" give
    // none.
    if (text.find_first_not_of("0123456789,.") != std::string_view::npos || !NumberSyntax::parseGroupedDouble(text)) {
        return std::nullopt;
    }

    const std::size_t point = std::min(text.find('.'), text.size());
    std::string whole(text.substr(0, point));
    std::erase(whole, ',');
    // For a whole part of only zeros this erases everything, and the "0" returns below: "007"
    // becomes "7" and "000" becomes "0".
    whole.erase(0, whole.find_first_not_of('0'));
    const std::string_view fraction = text.substr(point);

    Decimal result;
    result.digits = isNegative ? "-" : "";
    result.digits += whole.empty() ? "0" : whole;
    result.digits += fraction == "." ? "" : fraction;
    return result;
}

double Decimal::toDouble() const {
    return NumberSyntax::parseDouble(digits).value_or(0);
}

} // namespace brackwell
