/*
 * Writes values as compact JSON by appending to one string. buildJsonString tries a value as a
 * scalar, a list, a map and a set of components in turn, and the two container builders call it
 * again for their elements. An unknown type becomes null, which keeps the text around it well
 * formed. The recursion ends only where the values do, so a map must not contain itself.
 */
#include "common/json/FixedPoint.h"
#include "common/json/JSON.h"
#include "common/json/TypeName.h"
#include "engine/core/Log.h"

#include <cmath>

namespace brackwell {

namespace {

constexpr int FLOAT_DECIMALS = 3;

std::string quoted(std::string_view text) {
    return '"' + JSON::sanitizeString(text) + '"';
}

// JSON has no way to write an infinity or a NaN.
template <class Real>
std::string realText(Real number) {
    return std::isfinite(number) ? toFixedPoint(number, FLOAT_DECIMALS) : "null";
}

// Nullopt means that the value is no scalar and that the caller should try the next form; the text
// "null" is a finished result.
std::optional<std::string> scalarText(const Value& value) {
    if (const auto* text = value.getIf<std::string>()) {
        return quoted(*text);
    }
    if (const auto* number = value.getIf<int>()) {
        return std::to_string(*number);
    }
    if (const auto* number = value.getIf<std::int64_t>()) {
        return std::to_string(*number);
    }
    if (const auto* number = value.getIf<float>()) {
        return realText(*number);
    }
    if (const auto* number = value.getIf<double>()) {
        return realText(*number);
    }
    if (const auto* number = value.getIf<Decimal>()) {
        // The stored digits are written as they are, without a detour through a double, so 1200.50
        // keeps its last zero.
        return number->ToString();
    }
    if (const auto* flag = value.getIf<bool>()) {
        return *flag ? "true" : "false";
    }
    if (const auto* date = value.getIf<DateTime>()) {
        // The tick count is the form that the DateTime read of a document expects.
        return std::to_string(date->ticks());
    }
    // An invalid document has no map, so without this case it would reach the error branch.
    if (const auto* document = value.getIf<JSON>(); value.isNull() || (document && !document->isValid())) {
        return "null";
    }
    return std::nullopt;
}

// The order of the components must match the one in which the Color, Vec2 and Vec3 reads take them
// from an array.
std::optional<ValueList> componentsOf(const Value& value) {
    if (const auto* color = value.getIf<Color>()) {
        return ValueList{color->r, color->g, color->b, color->a};
    }
    if (const auto* vector = value.getIf<Vec2>()) {
        return ValueList{vector->x, vector->y};
    }
    if (const auto* vector = value.getIf<Vec3>()) {
        return ValueList{vector->x, vector->y, vector->z};
    }
    return std::nullopt;
}

} // namespace

std::string JSON::ToString() const {
    return isValid() ? createJsonString(*this) : "";
}

std::string JSON::createJsonString(const Value& value, std::string_view name) {
    std::string builder;
    buildJsonString(builder, name, value);
    return builder;
}

// An empty name means that no name is written, which is how list elements are passed.
void JSON::buildJsonString(std::string& builder, std::string_view name, const Value& value) {
    if (!name.empty()) {
        builder += quoted(name) + ':';
    }
    if (const auto text = scalarText(value)) {
        builder += *text;
    } else if (const auto list = value.elements()) {
        buildArray(builder, *list);
    } else if (const auto map = value.members()) {
        buildDictionary(builder, *map);
    } else if (const auto components = componentsOf(value)) {
        buildArray(builder, *components);
    } else {
        Log::error("JSON.buildJsonString() Error with value type: {0}", typeName(value.type()));
        builder += "null";
    }
}

void JSON::buildArray(std::string& builder, const ValueList& list) {
    builder += '[';
    const char* separator = "";
    for (const Value& element : list) {
        // The exchange yields the empty text once and a comma from then on, so there is none
        // before the first element or after the last.
        builder += std::exchange(separator, ",");
        buildJsonString(builder, {}, element);
    }
    builder += ']';
}

void JSON::buildDictionary(std::string& builder, const Dictionary& map) {
    builder += '{';
    const char* separator = "";
    for (const auto& [name, value] : map) {
        // The name is written here and not passed on, because buildJsonString would leave out an
        // empty one, and {"":1} is valid JSON.
        builder += std::exchange(separator, ",") + quoted(name) + ':';
        buildJsonString(builder, {}, value);
    }
    builder += '}';
}

std::string JSON::sanitizeString(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        switch (character) {
        case '\\': escaped += "\\\\"; break;
        case '"': escaped += "\\\""; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        case '\t': escaped += "\\t"; break;
        case '\b': escaped += "\\b"; break;
        case '\f': escaped += "\\f"; break;
        default:
            // Where char is signed, the bytes of a multi-byte UTF-8 character are negative.
            // Without the cast they would count as control characters; with it they pass
            // unchanged.
            if (static_cast<unsigned char>(character) < ' ') {
                escaped += fmt::format("\\u{0:04x}", static_cast<int>(character));
            } else {
                escaped += character;
            }
        }
    }
    return escaped;
}

} // namespace brackwell
