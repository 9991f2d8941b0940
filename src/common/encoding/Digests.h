// Digests of a text's bytes, as lower-case hexadecimal digits.
#pragma once

#include <string>
#include <string_view>

namespace brackwell::Common {

std::string sha256(std::string_view text);
std::string md5(std::string_view text);

} // namespace brackwell::Common
