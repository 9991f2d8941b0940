/*
 * Turns a text default of either form into a std::string, so that the template looks for a stored
 * std::string.
 */
#include "common/json/Dictionary.h"

namespace brackwell {

Dictionary::Dictionary(std::initializer_list<Entry> initial) : OrderedMap(initial) {}

std::string DictionaryExt::getValueWithDefault(const Dictionary& map, std::string_view key, const char* defaultValue) {
    return getValueWithDefault(map, key, std::string(defaultValue));
}

std::string DictionaryExt::getValueWithDefault(const Dictionary& map, std::string_view key,
                                               std::string_view defaultValue) {
    // The std::string matches the template exactly. Passing the view on would choose this overload
    // again, without end.
    return getValueWithDefault(map, key, std::string(defaultValue));
}

} // namespace brackwell
