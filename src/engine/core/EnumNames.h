// Gives an enumeration the names of its members, for templates, JSON and preferences. Write
// NAME_ENUM(GameType, UNKNOWN, WORD_COUNT, ...) in the enumeration's namespace, after it (or after its class).
#pragma once

#include "engine/core/ForEach.h"

#include <optional>
#include <span>
#include <string_view>

namespace brackwell {

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

#define NAME_ENUM_MEMBER(member) {Named::member, #member},
#define NAME_ENUM(E, ...)                                                                                              \
    [[maybe_unused]] inline std::span<const ::brackwell::EnumMember<E>> namedMembers(E) {                              \
        using Named = E;                                                                                               \
        static constexpr ::brackwell::EnumMember<E> members[] = {FOR_EACH(NAME_ENUM_MEMBER, __VA_ARGS__)};             \
        return members;                                                                                                \
    }                                                                                                                  \
    static_assert(true)

template <class E>
concept NamedEnum = requires(E value) { namedMembers(value); };

// In the order in which they were named.
template <NamedEnum E>
std::span<const EnumMember<E>> enumMembers() {
    return namedMembers(E{});
}

// Empty for a value that is no member.
template <NamedEnum E>
std::string_view enumName(E value) {
    for (const auto& member : enumMembers<E>()) {
        if (member.value == value) {
            return member.name;
        }
    }
    return {};
}

} // namespace brackwell
