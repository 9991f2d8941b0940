// Operations on the standard sets, maps and lists.
#pragma once

#include "engine/core/Log.h"

#include <vector>

namespace brackwell::Common {

// A value that the set already holds is logged as an error.
template <class Set>
void addWithValidation(Set& set, const typename Set::value_type& value) {
    if (!set.insert(value).second) {
        Log::error("Value {0} already exists in HashSet.", value);
    }
}

template <class Set, class List>
void AddRange(Set& set, const List& values) {
    for (const auto& value : values) {
        addWithValidation(set, value);
    }
}

// A new map of all the entries, in which a later map's entry replaces an earlier one's.
template <class Map, class... Others>
Map MergeLeft(Map me, const Others&... others) {
    const auto merge = [&me](const auto& other) {
        for (const auto& [key, value] : other) {
            me[key] = value;
        }
    };
    (merge(others), ...);
    return me;
}

// In the default mode the element lands just before the one that was at `newIndex`; otherwise it ends up at it.
template <class T>
void moveIndex(std::vector<T>& list, int oldIndex, int newIndex, bool isMoveBeforeNewIndexMode = true) {
    T moved = std::move(list.at(oldIndex));
    list.erase(list.begin() + oldIndex);
    const int position = isMoveBeforeNewIndexMode && oldIndex < newIndex ? newIndex - 1 : newIndex;
    list.insert(list.begin() + position, std::move(moved));
}

} // namespace brackwell::Common
