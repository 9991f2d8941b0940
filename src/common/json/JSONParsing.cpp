#include "common/json/JSON.h"
#include "common/json/NumberSyntax.h"
#include "engine/core/Log.h"

// The reader's stack adds to its null pointer to learn that it needs memory, which the sanitizer would stop at.
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#pragma clang attribute pop

#include <unordered_set>

namespace brackwell {

namespace {

// Turns the reader's events into a tree of values. A handler that returns false stops the parse.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    Value root;

    bool Null() { return add(Value()); }
    bool Bool(bool flag) { return add(flag); }
    // Numbers arrive here too, as their literal text.
    bool String(const char* text, rapidjson::SizeType length, bool) { return add(std::string(text, length)); }
    bool StartObject() { return open(true); }
    bool StartArray() { return open(false); }
    bool EndObject(rapidjson::SizeType) { return close(std::move(levels.back().members)); }
    bool EndArray(rapidjson::SizeType) { return close(std::move(levels.back().elements)); }

    bool Key(const char* text, rapidjson::SizeType length, bool) {
        Level& level = levels.back();
        level.key.assign(text, length);
        return level.usedKeys.insert(level.key).second;
    }

private:
    struct Level {
        bool isObject = false;
        Dictionary members;
        ValueList elements;
        std::string key;
        std::unordered_set<std::string> usedKeys;
    };

    // The limit also protects whatever walks the tree later: the writer, and the destructors.
    bool open(bool isObject) {
        levels.emplace_back().isObject = isObject;
        return levels.size() <= JSON::MAX_DEPTH;
    }

    bool close(Value finished) {
        levels.pop_back();
        return add(std::move(finished));
    }

    bool add(Value value) {
        if (levels.empty()) {
            root = std::move(value);
        } else if (Level& level = levels.back(); level.isObject) {
            level.members.append(level.key, std::move(value));
        } else {
            level.elements.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Level> levels;
};

std::shared_ptr<Dictionary> parseObject(std::string_view text) {
    rapidjson::MemoryStream stream(text.data(), text.size());
    TreeBuilder builder;
    const bool didParse = rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, builder);
    // The reader takes a zero byte for the end of the text.
    return didParse && stream.Tell() == text.size() ? builder.root.members() : nullptr;
}

} // namespace

JSON::JSON(std::string_view inputString, bool verboseIfInvalid)
    : source(std::make_shared<const std::string>(inputString)) {
    if (NumberSyntax::trim(inputString).empty()) {
        if (verboseIfInvalid) {
            Log::error("Null or empty JSON sent. Stack: {0}", Log::callStackOnOneLine());
        }
        return;
    }
    jsonDict = parseObject(inputString);
    if (!jsonDict && verboseIfInvalid) {
        Log::error("Invalid JSON: {0}", inputString);
    }
}

JSON::JSON(Dictionary map) : jsonDict(std::make_shared<Dictionary>(std::move(map))) {}

const std::string& JSON::jsonString() const {
    static const std::string NONE;
    return source ? *source : NONE;
}

} // namespace brackwell
