/*
 * Reads typed values out of the shared tree. A dotted key is walked to a value, the value is taken
 * as its literal text, and a parser from NumberSyntax or Decimal makes the number asked for. A
 * missing path turns into a shared null value, so that the converters need no separate case for it
 * and end in a default or an empty result. Array and dictionary reads run a converter over one
 * element or member after another. Documents and maps that are handed out by getJSON and getDict
 * still belong to the same tree.
 */
#include "common/json/JSON.h"
#include "common/json/NumberSyntax.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace brackwell {

using namespace NumberSyntax;

namespace {

// Lets callers convert without a null check. The reference points into the document's tree, or to
// the static null, so it must not be kept longer than the tree.
const Value& valueAt(const JSON& document, std::string_view key) {
    static const Value MISSING;
    const Value* value = document.getObject(key);
    return value ? *value : MISSING;
}

// Empty unless the value is a text or a number. A document over a map holds real numbers, which read as they would
// after being written and parsed.
std::string literalOf(const Value& value) {
    if (const auto* text = value.getIf<std::string>()) {
        return *text;
    }
    const bool isNumber = value.getIf<int>() || value.getIf<std::int64_t>() || value.getIf<float>() ||
                          value.getIf<double>() || value.getIf<Decimal>();
    // Floats and doubles pass through the writer and so keep three decimals: a stored 0.12345
    // reads as 0.123. Null, booleans, lists and maps give the empty text.
    return isNumber ? JSON::createJsonString(value) : "";
}

// The boolean read goes through this text too and recognizes a flag by its first letter.
std::string textOf(const Value& value) {
    if (const bool* flag = value.getIf<bool>()) {
        return *flag ? "True" : "False";
    }
    return literalOf(value);
}

// Converting a double outside the integer's range is undefined, so both ends are clamped before
// the cast. The largest int64_t becomes 2^63 as a double, one more than the type holds, which is
// why the comparison must include equality.
template <class Integer>
Integer saturate(double whole) {
    using Limits = std::numeric_limits<Integer>;
    if (whole >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return whole <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(whole);
}

// In the default rounding mode, nearbyint takes a half to the even neighbour: "2.5" gives 2 and
// "3.5" gives 4. The 64-bit read rounds halves upwards instead.
int intOf(const Value& value, int defaultValue) {
    const std::optional<double> number = parseDouble(literalOf(value));
    return number ? saturate<int>(std::nearbyint(*number)) : defaultValue;
}

std::int64_t longOf(const Value& value, std::int64_t defaultValue) {
    const std::optional<double> number = parseGroupedDouble(literalOf(value));
    if (!number) {
        return defaultValue;
    }
    // Adding the half first would move the odd integers above 2^52.
    const double whole = std::floor(*number);
    // Halves go towards positive infinity: 2.5 has the floor 2 and gives 3, while -2.5 has the
    // floor -3 and gives -2.
    return saturate<std::int64_t>(*number - whole >= 0.5 ? whole + 1 : whole);
}

float floatOf(const Value& value, float defaultValue) {
    return parseFloat(literalOf(value)).value_or(defaultValue);
}

double doubleOf(const Value& value, double defaultValue) {
    return parseGroupedDouble(literalOf(value)).value_or(defaultValue);
}

JSON viewOf(const Value& value) {
    return JSON(value.members());
}

// The result's element type is what the converter returns; the call inside decltype is never run.
// A value that is no array gives an empty vector.
template <class Convert>
auto convertElements(const Value& array, Convert convert) {
    std::vector<decltype(convert(array))> result;
    if (const auto elements = array.elements()) {
        for (const Value& element : *elements) {
            result.push_back(convert(element));
        }
    }
    return result;
}

// An element that does not parse becomes 0 instead of being dropped, so that indexes still match
// those of the array. Booleans count as 1 and 0. Number is deduced from the parser that is passed.
template <class Number>
std::vector<Number> numbersOf(const Value& array, std::optional<Number> (*parse)(std::string_view)) {
    return convertElements(array, [parse](const Value& element) {
        const bool* flag = element.getIf<bool>();
        return flag ? static_cast<Number>(*flag) : parse(literalOf(element)).value_or(0);
    });
}

// A null object gives an empty map, so callers can pass the result of getDict unchecked.
template <class Convert>
auto convertMembers(const std::shared_ptr<Dictionary>& object, Convert convert) {
    OrderedMap<decltype(convert(Value()))> result;
    if (object) {
        for (const auto& [name, value] : *object) {
            result.append(name, convert(value));
        }
    }
    return result;
}

// Members whose names are not integers are left out. If two names give the same number, the later
// member wins. The result is ordered by number, not by the order in the document.
template <class T>
std::map<int, T> keyedByNumber(const OrderedMap<T>& members) {
    std::map<int, T> result;
    for (const auto& [name, value] : members) {
        if (const std::optional<int> number = parseInt(name)) {
            result[*number] = value;
        }
    }
    return result;
}

} // namespace

// For "displayData.avatar_index" the loop enters the map under "displayData" and leaves
// "avatar_index" for the last lookup. A step that is missing or holds no map ends the walk with
// null. Since each dot splits the key, a member whose own name contains a dot cannot be reached.
const Value* JSON::getObject(std::string_view key) const {
    // This pointer counts as an owner. A map that the tree holds therefore has a use count of at
    // least two, a copy made on demand has one and a null pointer has zero, which is what the test
    // after the loop relies on.
    std::shared_ptr<Dictionary> object = jsonDict;
    for (std::size_t dot = key.find('.'); object && dot != std::string_view::npos; dot = key.find('.')) {
        const Value* member = object->find(key.substr(0, dot));
        object = member ? member->members() : nullptr;
        key.remove_prefix(dot + 1);
    }
    // A map of another type is converted on demand, and nothing would keep that copy alive for the caller.
    const Value* value = object.use_count() > 1 ? object->find(key) : nullptr;
    return value && !value->isNull() ? value : nullptr;
}

// A document made for a path has no source text, so its jsonString() is empty. With the empty key
// the source is kept.
JSON JSON::getJSON(std::string_view key) const {
    return key.empty() ? *this : JSON(getDict(key));
}

std::shared_ptr<Dictionary> JSON::getDict(std::string_view key) const {
    return key.empty() ? jsonDict : valueAt(*this, key).members();
}

std::vector<std::string> JSON::getKeyList() const {
    std::vector<std::string> names;
    for (const auto& member : getStringObjectDict()) {
        names.push_back(member.first);
    }
    return names;
}

std::string JSON::getValue(std::string_view key, std::string_view defaultValue) const {
    std::string text = textOf(valueAt(*this, key));
    // Lists, maps and null have no text either, so they also give the default.
    return text.empty() ? std::string(defaultValue) : text;
}

// Without this overload a string literal would choose the bool one, because a pointer converts to
// bool by a standard conversion, which ranks before the one to string_view.
std::string JSON::getValue(std::string_view key, const char* defaultValue) const {
    return getValue(key, std::string_view(defaultValue));
}

// Only the first character decides: "True", "t" and "12" are true, "False" and "0.5" are false,
// and "-1", "yes" or an empty text give the default.
bool JSON::getValue(std::string_view key, bool defaultValue) const {
    const std::string text = textOf(valueAt(*this, key));
    if (text.find_first_of("123456789Tt") == 0) {
        return true;
    }
    return text.find_first_of("0Ff") == 0 ? false : defaultValue;
}

int JSON::getValue(std::string_view key, int defaultValue) const {
    return intOf(valueAt(*this, key), defaultValue);
}

std::int64_t JSON::getValue(std::string_view key, std::int64_t defaultValue) const {
    return longOf(valueAt(*this, key), defaultValue);
}

float JSON::getValue(std::string_view key, float defaultValue) const {
    return floatOf(valueAt(*this, key), defaultValue);
}

double JSON::getValue(std::string_view key, double defaultValue) const {
    return doubleOf(valueAt(*this, key), defaultValue);
}

Decimal JSON::getValue(std::string_view key, Decimal defaultValue) const {
    return Decimal::parse(literalOf(valueAt(*this, key))).value_or(std::move(defaultValue));
}

DateTime JSON::getValue(std::string_view key, DateTime defaultValue) const {
    // -1 stands for an unreadable value, so a stored -1 gives the default as well.
    const std::int64_t ticks = longOf(valueAt(*this, key), -1);
    return ticks == -1 ? defaultValue : DateTime(ticks);
}

Color JSON::getValue(std::string_view key, Color defaultValue) const {
    const std::vector<float> parts = getFloatArray(key);
    // Alpha is read only from an array of exactly four numbers; otherwise it is 1.
    return parts.size() < 3 ? defaultValue : Color{parts[0], parts[1], parts[2], parts.size() == 4 ? parts[3] : 1};
}

Vec2 JSON::getValue(std::string_view key, Vec2 defaultValue) const {
    const std::vector<float> parts = getFloatArray(key);
    // Further elements are ignored. A missing path gives no parts and so the default.
    return parts.size() < 2 ? defaultValue : Vec2(parts[0], parts[1]);
}

Vec3 JSON::getValue(std::string_view key, Vec3 defaultValue) const {
    const std::vector<float> parts = getFloatArray(key);
    return parts.size() < 3 ? defaultValue : Vec3(parts[0], parts[1], parts[2]);
}

std::vector<JSON> JSON::getJsonArray(std::string_view key) const {
    return convertElements(valueAt(*this, key), viewOf);
}

std::vector<std::string> JSON::getStringArray(std::string_view key) const {
    return convertElements(valueAt(*this, key), textOf);
}

std::vector<int> JSON::getIntArray(std::string_view key) const {
    return numbersOf(valueAt(*this, key), parseInt);
}

std::vector<std::int64_t> JSON::getLongArray(std::string_view key) const {
    return numbersOf(valueAt(*this, key), parseLong);
}

std::vector<float> JSON::getFloatArray(std::string_view key) const {
    return numbersOf(valueAt(*this, key), parseFloat);
}

std::vector<double> JSON::getDoubleArray(std::string_view key) const {
    return numbersOf(valueAt(*this, key), parseGroupedDouble);
}

std::vector<std::vector<int>> JSON::getIntListList(std::string_view key) const {
    const auto require = [key](bool isAsExpected) {
        if (!isAsExpected) {
            throw std::invalid_argument(fmt::format("JSON.getIntListList: {0} holds more than lists of integers", key));
        }
    };
    // A missing path has no rows to check, so it gives an empty list and does not throw.
    return convertElements(valueAt(*this, key), [&](const Value& row) {
        require(row.elements() != nullptr);
        return convertElements(row, [&](const Value& element) {
            const std::optional<int> number = parseInt(literalOf(element));
            require(number.has_value());
            return *number;
        });
    });
}

std::vector<std::vector<std::optional<std::string>>> JSON::getStringListList(std::string_view key) const {
    return convertElements(valueAt(*this, key), [](const Value& row) {
        return convertElements(row, [](const Value& element) {
            const auto* text = element.getIf<std::string>();
            // Parsed numbers are texts and pass. Null, booleans and nested values become nullopt
            // but keep their column.
            return text ? std::optional(*text) : std::nullopt;
        });
    });
}

OrderedMap<std::string> JSON::getStringStringDict(std::string_view key) const {
    return convertMembers(getDict(key), textOf);
}

OrderedMap<int> JSON::getStringIntDict(std::string_view key) const {
    // The dictionary reads of numbers use the converters of the single reads, with 0 as the
    // default.
    return convertMembers(getDict(key), [](const Value& value) { return intOf(value, 0); });
}

OrderedMap<std::int64_t> JSON::getStringLongDict(std::string_view key) const {
    return convertMembers(getDict(key), [](const Value& value) { return longOf(value, 0); });
}

OrderedMap<float> JSON::getStringFloatDict(std::string_view key) const {
    return convertMembers(getDict(key), [](const Value& value) { return floatOf(value, 0); });
}

OrderedMap<double> JSON::getStringDoubleDict(std::string_view key) const {
    return convertMembers(getDict(key), [](const Value& value) { return doubleOf(value, 0); });
}

OrderedMap<JSON> JSON::getStringJSONDict(std::string_view key) const {
    return convertMembers(getDict(key), viewOf);
}

Dictionary JSON::getStringObjectDict(std::string_view key) const {
    // Returns a copy, so adding or removing members in it does not touch the document, unlike with
    // getDict.
    const std::shared_ptr<Dictionary> object = getDict(key);
    return object ? *object : Dictionary();
}

std::map<int, std::string> JSON::getIntStringDict(std::string_view key) const {
    return keyedByNumber(getStringStringDict(key));
}

std::map<int, int> JSON::getIntIntDict(std::string_view key) const {
    return keyedByNumber(getStringIntDict(key));
}

std::vector<JSON> JSON::getObjectValuesJsonList(std::string_view key) const {
    std::vector<JSON> values;
    for (const auto& member : getStringJSONDict(key)) {
        values.push_back(member.second);
    }
    return values;
}

} // namespace brackwell
