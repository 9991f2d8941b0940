/*
 * Reads enum text first as a number and, failing that, as names separated by commas, with spaces
 * around them allowed.
 */
#include "common/collections/Enums.h"

#include "common/json/NumberSyntax.h"
#include "common/json/TypeName.h"
#include "common/text/Text.h"
#include "engine/core/Log.h"

namespace brackwell::detail {

std::optional<int> parseEnumNumber(std::string_view text, std::span<const EnumMember<int>> members) {
    if (const std::optional<int> number = NumberSyntax::parseInt(text)) {
        return number;
    }
    int combined = 0;
    for (const std::string& name : Common::split(text, ",")) {
        const auto member = std::ranges::find(members, NumberSyntax::trim(name), &EnumMember<int>::name);
        // One unknown name rejects the whole text, even if the others were found.
        if (member == members.end()) {
            return std::nullopt;
        }
        // Values are joined bit by bit, so names for 1 and 2 together give 3.
        combined |= member->value;
    }
    return combined;
}

void warnOfInvalidEnum(const std::type_info& type, std::string_view text) {
    // Only the last part of the qualified type name is logged, such as PlayerStat for
    // brackwell::PlayerStat.
    Log::warning("Invalid {0} enum: {1}", Common::split(typeName(type), "::").back(), text);
}

} // namespace brackwell::detail
