/*
 * Builds Values and opens up the maps, lists and enums held in them. The constructors here store
 * each kind of value in the one form that getIf later looks for, while the header's template
 * constructor adds a traits table for other types. members(), elements() and asNumber() try the
 * exact stored type first and then that table, whose pointer stays null for plain values.
 */
#include "common/json/Value.h"

#include "common/json/JSON.h"

namespace brackwell {

namespace {

// Text keys stay as they are, ints and enums become their decimal number, and other keys become
// their JSON text.
std::string keyText(const Value& key) {
    if (const auto* text = key.getIf<std::string>()) {
        return *text;
    }
    const std::optional<int> number = key.as<int>();
    return number ? std::to_string(*number) : JSON::createJsonString(key);
}

} // namespace

Value::Value(bool flag) : stored(flag) {}
Value::Value(int number) : stored(number) {}
// Both long types end as int64_t, so a single getIf<std::int64_t>() finds either.
Value::Value(long number) : stored(static_cast<std::int64_t>(number)) {}
Value::Value(long long number) : stored(static_cast<std::int64_t>(number)) {}
Value::Value(float number) : stored(number) {}
Value::Value(double number) : stored(number) {}
Value::Value(const char* text) : Value(text ? Value(std::string(text)) : Value()) {}
Value::Value(std::string_view text) : stored(std::string(text)) {}
Value::Value(std::string text) : stored(std::move(text)) {}
Value::Value(JSON document) : stored(std::move(document)) {}

// Nested maps and lists are shared, which keeps copies cheap and lets a document hand out views of its parts.
Value::Value(Dictionary map) : stored(std::make_shared<Dictionary>(std::move(map))) {}
Value::Value(ValueList list) : stored(std::make_shared<const ValueList>(std::move(list))) {}

// A stored Dictionary is handed out itself, so a change to it shows in every copy of this Value. A
// map of another type is copied into a new Dictionary at each call.
std::shared_ptr<Dictionary> Value::members() const {
    if (const auto* map = getIf<std::shared_ptr<Dictionary>>()) {
        return *map;
    }
    if (const auto* document = getIf<JSON>()) {
        return document->getDict();
    }
    if (!traits || !traits->keysAndValues) {
        return nullptr;
    }
    const ValueList flat = traits->keysAndValues(*this);
    auto map = std::make_shared<Dictionary>();
    // The list alternates key and value, so its size is even and flat[i + 1] exists.
    for (std::size_t i = 0; i < flat.size(); i += 2) {
        map->append(keyText(flat[i]), flat[i + 1]);
    }
    return map;
}

std::shared_ptr<const ValueList> Value::elements() const {
    if (const auto* list = getIf<std::shared_ptr<const ValueList>>()) {
        return *list;
    }
    return traits && traits->elements ? std::make_shared<const ValueList>(traits->elements(*this)) : nullptr;
}

std::optional<int> Value::asNumber() const {
    if (const int* number = getIf<int>()) {
        return *number;
    }
    return traits && traits->enumNumber ? std::optional(traits->enumNumber(*this)) : std::nullopt;
}

} // namespace brackwell
