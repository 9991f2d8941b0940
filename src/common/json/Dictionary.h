// The text-keyed map of values of any kind, in which dialog arguments, API arguments and saved state travel:
//
//     Dictionary args{{"title", text}, {"stack", true}, {"size", Dictionary{{"x", 3}}}, {"ids", ValueList{1, "b"}}};
//     args["answer"] = "yes";
//     bool stack = DictionaryExt::getValueWithDefault(args, "stack", false);
#pragma once

#include "common/collections/OrderedMap.h"
#include "common/json/Value.h"

namespace brackwell {

class Dictionary : public OrderedMap<Value> {
public:
    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> initial);
};

namespace DictionaryExt {

// The value under `key` when it has the default's type, else the default. Numbers are never converted between
// widths or from texts, but an int and an enumeration stand in for each other, and a pointer, shared_ptr or Ref
// reads as one to a base class. A stored null reads as an empty text, list, pointer or callback.
template <class T>
T getValueWithDefault(const Dictionary& map, std::string_view key, T defaultValue) {
    if (const Value* value = map.find(key)) {
        if (std::optional<T> found = value->as<T>()) {
            return std::move(*found);
        }
    }
    return defaultValue;
}

std::string getValueWithDefault(const Dictionary& map, std::string_view key, const char* defaultValue);
std::string getValueWithDefault(const Dictionary& map, std::string_view key, std::string_view defaultValue);

} // namespace DictionaryExt
} // namespace brackwell
