// English grammar for the counts that the game shows.
#pragma once

#include <string>
#include <string_view>

namespace brackwell::Words {

// The word itself when `value` is 1, otherwise its regular plural.
std::string plural(std::string_view word, int value);
bool isVowel(std::string_view letter);

} // namespace brackwell::Words
