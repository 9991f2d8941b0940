// The form in which the word list, replays and word-guess answers travel: the Base64 text of a zlib stream.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brackwell::PackedText {

// Many times the size of the word list, which is the largest thing that we unpack.
inline constexpr std::size_t DEFAULT_MAX_SIZE = std::size_t{16} << 20;

std::string pack(std::string_view text);
// None when the input is damaged or cut short, or would grow beyond `maxSize` bytes.
std::optional<std::string> unpack(std::string_view packed, std::size_t maxSize = DEFAULT_MAX_SIZE);

std::string toBase64(std::string_view bytes);
// Line breaks and blanks are ignored.
std::optional<std::string> fromBase64(std::string_view text);

} // namespace brackwell::PackedText
