/*
 * Fills the map in a single pass over the arguments, where a later value for a key replaces an
 * earlier one.
 */
#include "common/collections/Dict.h"

#include "engine/core/Log.h"

namespace brackwell {

std::optional<Dict> Dict::create(const ValueList& args) {
    Dict dict;
    return dict.merge(args) ? std::optional(std::move(dict)) : std::nullopt;
}

bool Dict::merge(const ValueList& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The value is consumed together with its key, so it is never itself read as a key. A key
        // in last place has no value and ends in the error below.
        if (const D* key = args[i].getIf<D>(); key && i + 1 < args.size()) {
            (*this)[*key] = args[++i];
        } else if (const Dict* other = args[i].getIf<Dict>()) {
            for (const auto& [otherKey, value] : *other) {
                (*this)[otherKey] = value;
            }
        } else if (!args[i].isNull()) {
            Log::error("Dict.merge() encountered an error processing the given args.");
            return false;
        }
    }
    return true;
}

// The default stands in only for an absent key; a stored null is returned as it is.
Value Dict::getWithDefault(D key, Value defaultValue) const {
    const auto found = find(key);
    if (found == end()) {
        return defaultValue;
    }
    return found->second;
}

} // namespace brackwell
