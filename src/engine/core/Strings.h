// Operations on UTF-8 texts that need no Unicode tables, for the engine and the server as much as for the game.
#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace brackwell::Strings {

// What is put in is not searched again.
inline std::string replaceAll(std::string text, std::string_view pattern, std::string_view replacement) {
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size())) {
        text.replace(at, pattern.size(), replacement);
    }
    return text;
}

// Nothing unless the whole text is a number that fits the type. It takes no white space and no "+".
template <class Number>
std::optional<Number> toNumber(std::string_view text) {
    Number number{};
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && stop == text.end() ? std::optional(number) : std::nullopt;
}

inline bool startsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

inline std::string firstCharacters(std::string_view text, size_t count) {
    size_t seen = 0;
    return {text.begin(),
            std::ranges::find_if(text, [&](char byte) { return startsCharacter(byte) && ++seen > count; })};
}

} // namespace brackwell::Strings
