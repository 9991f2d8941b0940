// Walks and parses the enumerations that have been given their names with NAME_ENUM.
#pragma once

#include "engine/core/EnumNames.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace brackwell {

namespace detail {
std::optional<int> parseEnumNumber(std::string_view text, std::span<const EnumMember<int>> members);
void warnOfInvalidEnum(const std::type_info& type, std::string_view text);
} // namespace detail

namespace Common {

template <NamedEnum E>
int getEnumCount() {
    return static_cast<int>(enumMembers<E>().size());
}

// Ascending by value read as unsigned, so a member of value -1 comes last.
template <NamedEnum E>
std::vector<E> getEnumValues() {
    std::vector<E> values;
    for (const auto& member : enumMembers<E>()) {
        values.push_back(member.value);
    }
    std::sort(values.begin(), values.end(),
              [](E first, E second) { return static_cast<std::uint32_t>(first) < static_cast<std::uint32_t>(second); });
    return values;
}

// Reads a member's name (case-sensitive), several joined by commas, or a number, even one that no member has.
template <NamedEnum E>
E parseEnum(std::string_view stringValue, E defaultValue, bool warnIfNotFound = true) {
    std::vector<EnumMember<int>> members;
    for (const auto& member : enumMembers<E>()) {
        members.push_back({static_cast<int>(member.value), member.name});
    }
    if (const std::optional<int> number = ::brackwell::detail::parseEnumNumber(stringValue, members)) {
        return static_cast<E>(*number);
    }
    if (warnIfNotFound) {
        ::brackwell::detail::warnOfInvalidEnum(typeid(E), stringValue);
    }
    return defaultValue;
}

} // namespace Common
} // namespace brackwell
