/*
 * Forms plurals from the last two letters of a word, ignoring their case.
 */
#include "common/text/Words.h"

#include "common/text/Text.h"

namespace brackwell::Words {

std::string plural(std::string_view word, int value) {
    if (value == 1) {
        return std::string(word);
    }
    const std::string ending = Common::toLower(Common::stringRight(word, 2));
    // The letter before the "y" decides: "city" gives "cities", but "day" gives "days". A lone "y"
    // has none before it and gives "ies".
    if (ending.ends_with('y') && !isVowel(ending.substr(0, ending.size() - 1))) {
        return std::string(word.substr(0, word.size() - 1)) + "ies";
    }
    const bool hisses = ending.ends_with('s') || ending.ends_with('x') || ending == "sh" || ending == "ch";
    return std::string(word) + (hisses ? "es" : "s");
}

bool isVowel(std::string_view letter) {
    return letter.size() == 1 && letter.find_first_of("aeiouAEIOU") == 0;
}

} // namespace brackwell::Words
