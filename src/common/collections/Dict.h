// A small map with fixed keys, filled from a flat list of arguments: Dict({D::TITLE, "Hello", D::STACK, true}).
#pragma once

#include "common/json/Value.h"
#include "engine/core/EnumNames.h"

#include <unordered_map>

namespace brackwell {

enum class D { ANSWER, CALLBACK, CUSTOM_INPUT, GAME_TYPE, IS_NEW_HIGH_SCORE, MESSAGE, STACK, TITLE };
NAME_ENUM(D, ANSWER, CALLBACK, CUSTOM_INPUT, GAME_TYPE, IS_NEW_HIGH_SCORE, MESSAGE, STACK, TITLE);

class Dict : public std::unordered_map<D, Value> {
public:
    Dict() = default;
    explicit Dict(const ValueList& args) { merge(args); }

    // None unless every argument could be used.
    static std::optional<Dict> create(const ValueList& args);

    // Takes keys, each followed by its value, and whole Dicts, and skips nulls. At anything else it logs an error
    // and gives false, keeping what it has stored so far.
    bool merge(const ValueList& args);
    Value getWithDefault(D key, Value defaultValue) const;
};

} // namespace brackwell
