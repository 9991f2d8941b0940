// A text-keyed map that keeps its entries in the order in which they were added. It is meant for records and
// arguments: a look-up walks the entries, so large tables belong in a std::map.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brackwell {

template <class T>
class OrderedMap {
public:
    struct Entry {
        Entry(std::string_view key, T value) : first(key), second(std::move(value)) {}

        std::string first;
        T second;
    };

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) {
        for (const Entry& entry : initial) {
            set(entry.first, entry.second);
        }
    }

    // Null when the key is absent. The pointer lasts until the map next gains or loses an entry.
    const T* find(std::string_view key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key) {
                return &entry.second;
            }
        }
        return nullptr;
    }
    T* find(std::string_view key) { return const_cast<T*>(std::as_const(*this).find(key)); }
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    T& operator[](std::string_view key) {
        T* found = find(key);
        return found ? *found : entries.emplace_back(key, T()).second;
    }
    // A key that is already there keeps its place.
    void set(std::string_view key, T value) { (*this)[key] = std::move(value); }
    // Saves the look-up, for a caller who knows that the key is new.
    void append(std::string_view key, T value) { entries.emplace_back(key, std::move(value)); }

    bool erase(std::string_view key) {
        return std::erase_if(entries, [key](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void clear() { entries.clear(); }

    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

} // namespace brackwell
