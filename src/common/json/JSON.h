// A JSON object, read by dotted paths ("displayData.avatar_index") with a default at every read. Numbers keep
// their literal text until a typed read converts them. A JSON is a cheap handle: copies, and the documents that
// path reads give, share one tree. "No document" is an invalid JSON, on which every read gives its default.
#pragma once

#include "common/json/Decimal.h"
#include "common/json/Dictionary.h"
#include "common/time/DateTime.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <map>

namespace brackwell {

class JSON {
public:
    // Objects and arrays nested deeper than this make a text invalid.
    static constexpr int MAX_DEPTH = 128;

    JSON() = default;
    explicit JSON(std::string_view inputString, bool verboseIfInvalid = true);
    explicit JSON(Dictionary map);
    explicit JSON(std::shared_ptr<Dictionary> sharedMap) : jsonDict(std::move(sharedMap)) {}

    bool isValid() const { return jsonDict != nullptr; }
    explicit operator bool() const { return isValid(); }
    // The text that was parsed; empty for a document over a map.
    const std::string& jsonString() const;
    // Compact text, in which parsed numbers come back quoted. Empty for an invalid document.
    std::string ToString() const;

    // Null for a missing path and for a JSON null.
    const Value* getObject(std::string_view key) const;
    bool hasKey(std::string_view key) const { return getObject(key) != nullptr; }
    // Invalid when there is no object at the path. The empty key gives this document.
    JSON getJSON(std::string_view key) const;
    // The shared map itself, or null. The empty key gives this document's own.
    std::shared_ptr<Dictionary> getDict(std::string_view key = {}) const;
    std::vector<std::string> getKeyList() const;

    // An empty text counts as missing.
    std::string getValue(std::string_view key, std::string_view defaultValue) const;
    std::string getValue(std::string_view key, const char* defaultValue) const;
    bool getValue(std::string_view key, bool defaultValue) const;
    int getValue(std::string_view key, int defaultValue) const;
    std::int64_t getValue(std::string_view key, std::int64_t defaultValue) const;
    float getValue(std::string_view key, float defaultValue) const;
    double getValue(std::string_view key, double defaultValue) const;
    Decimal getValue(std::string_view key, Decimal defaultValue) const;
    // From a tick count. For the server's time stamp texts, use DateTime::parse.
    DateTime getValue(std::string_view key, DateTime defaultValue) const;
    Color getValue(std::string_view key, Color defaultValue) const;
    Vec2 getValue(std::string_view key, Vec2 defaultValue) const;
    Vec3 getValue(std::string_view key, Vec3 defaultValue) const;

    // Empty when there is no array at the path. An element of the wrong kind gives an invalid document, "" or 0.
    std::vector<JSON> getJsonArray(std::string_view key) const;
    std::vector<std::string> getStringArray(std::string_view key) const;
    std::vector<int> getIntArray(std::string_view key) const;
    std::vector<std::int64_t> getLongArray(std::string_view key) const;
    std::vector<float> getFloatArray(std::string_view key) const;
    std::vector<double> getDoubleArray(std::string_view key) const;

    // Throws std::invalid_argument unless every element is an array of integers.
    std::vector<std::vector<int>> getIntListList(std::string_view key) const;
    // An element that is no array gives an empty row.
    std::vector<std::vector<std::optional<std::string>>> getStringListList(std::string_view key) const;

    // The members of the object at the path, or of this document for the empty key.
    OrderedMap<std::string> getStringStringDict(std::string_view key = {}) const;
    OrderedMap<int> getStringIntDict(std::string_view key = {}) const;
    OrderedMap<std::int64_t> getStringLongDict(std::string_view key = {}) const;
    OrderedMap<float> getStringFloatDict(std::string_view key = {}) const;
    OrderedMap<double> getStringDoubleDict(std::string_view key = {}) const;
    OrderedMap<JSON> getStringJSONDict(std::string_view key = {}) const;
    Dictionary getStringObjectDict(std::string_view key = {}) const;
    std::map<int, std::string> getIntStringDict(std::string_view key = {}) const;
    std::map<int, int> getIntIntDict(std::string_view key = {}) const;
    std::vector<JSON> getObjectValuesJsonList(std::string_view key = {}) const;

    // Compact text of null, int, int64_t, float and double (with three decimals), Decimal, bool, texts, lists, maps,
    // documents, DateTime, Color, Vec2 and Vec3. Anything else, an enumeration too, is logged and written as null.
    // With a name, the result is the member fragment "name":value.
    static std::string createJsonString(const Value& value, std::string_view name = {});
    static void buildJsonString(std::string& builder, std::string_view name, const Value& value);
    static void buildArray(std::string& builder, const ValueList& list);
    static void buildDictionary(std::string& builder, const Dictionary& map);
    static std::string sanitizeString(std::string_view text);

private:
    std::shared_ptr<const std::string> source;
    std::shared_ptr<Dictionary> jsonDict;
};

} // namespace brackwell
