// Converts between the game's UTF-8 texts and ICU's. It is heavy, so only source files include it.
#pragma once

#include <unicode/unistr.h>

#include <string>
#include <string_view>

namespace brackwell {

inline icu::UnicodeString toIcuText(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

inline std::string toUtf8(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

} // namespace brackwell
