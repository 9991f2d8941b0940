// The shared random source, for everything that need not be reproduced, and the shuffles and picks that draw
// either from it or from a seeded Randomizer.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

namespace brackwell {

class Randomizer;

class IWeighted {
public:
    virtual ~IWeighted() = default;
    virtual int getWeight() const = 0;
};

namespace Common {

// Makes a run repeatable, for tests and the driver.
void seedRandom(std::uint64_t seed);

// Both ends are included, but for a `max` of INT_MAX. A `max` one below `min` gives `min`; a lower one throws.
int random(int min, int max);
float random(float min, float max);

// A version 4 GUID. It never comes from the shared source, so that seeded runs don't share identifiers.
std::string generateGuid();
// For a tool that repeats a whole run, games' seeds included. Two runs on one seed must not share a server.
void seedGuids(std::uint32_t seed);

// Wherever `rng` is null, the shared source draws. Gives -1 when no weight reaches the draw.
int getWeightedRandomIndex(const std::vector<int>& weights, Randomizer* rng = nullptr);

} // namespace Common

namespace detail {
int drawIndex(std::size_t count, Randomizer* rng);
int drawLoggedIndex(std::size_t count, Randomizer* rng);
} // namespace detail

namespace Common {

// Boards depend on these exact steps, down to which of several equal elements leaves the pool.
template <class T>
void shuffle(std::vector<T>& list, Randomizer* rng = nullptr) {
    std::vector<T> pool;
    pool.swap(list);
    while (!pool.empty()) {
        auto taken = pool.begin() + ::brackwell::detail::drawIndex(pool.size(), rng);
        list.push_back(*taken);
        if constexpr (std::equality_comparable<T>) {
            taken = std::find(pool.begin(), taken, list.back());
        }
        pool.erase(taken);
    }
}

template <class T>
void shuffle(std::vector<T>& list, Randomizer& rng) {
    shuffle(list, &rng);
}

// An empty list gives T's default value.
template <class T>
T getRandom(const std::vector<T>& list, Randomizer* rng = nullptr) {
    return list.empty() ? T() : list[::brackwell::detail::drawLoggedIndex(list.size(), rng)];
}

template <class T>
T getRandom(const std::vector<T>& list, Randomizer& rng) {
    return getRandom(list, &rng);
}

// From a list of pointers to IWeighted items. Gives null when no weight reaches the draw.
template <class Pointer>
Pointer getWeightedRandomItem(const std::vector<Pointer>& items, Randomizer* rng = nullptr) {
    std::vector<int> weights;
    weights.reserve(items.size());
    for (const Pointer& item : items) {
        weights.push_back(item->getWeight());
    }
    const int index = getWeightedRandomIndex(weights, rng);
    return index < 0 ? Pointer() : items[index];
}

} // namespace Common
} // namespace brackwell
