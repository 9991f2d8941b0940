/*
 * Keeps two sources apart: one locked generator behind the plain random numbers, and the system's
 * random bytes, or a seeded generator, behind the GUIDs. Picks go through draw(), which takes a
 * given Randomizer first and the shared generator otherwise, so a pick with a Randomizer leaves
 * the shared sequence untouched.
 */
#include "common/random/Random.h"

#include "common/random/Randomizer.h"
#include "engine/core/Log.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <limits>
#include <mutex>
#include <numeric>
#include <optional>
#include <random>
#include <stdexcept>

namespace brackwell {

namespace {

std::optional<std::mt19937> seededGuids;

std::mutex rngLock;

// Built on first use. The caller must hold rngLock for as long as it uses the reference.
std::mt19937_64& sharedGenerator() {
    static std::mt19937_64 generator(std::random_device{}());
    return generator;
}

int draw(int min, int max, Randomizer* rng) {
    return rng ? rng->getNextValue(min, max) : Common::random(min, max);
}

} // namespace

void Common::seedRandom(std::uint64_t seed) {
    const std::lock_guard lock(rngLock);
    sharedGenerator().seed(seed);
}

int Common::random(int min, int max) {
    // Widened so that `min` - 1 can't overflow at INT_MIN. A range of 0 to -1 passes and gives 0,
    // while 0 to -2 throws.
    if (max < std::int64_t{min} - 1) {
        throw std::invalid_argument(fmt::format("Common.random: the range {0} to {1} is empty", min, max));
    }
    const int last = std::min(max, std::numeric_limits<int>::max() - 1);
    const std::lock_guard lock(rngLock);
    return last < min ? min : std::uniform_int_distribution(min, last)(sharedGenerator());
}

float Common::random(float min, float max) {
    const std::lock_guard lock(rngLock);
    return min + (max - min) * std::uniform_real_distribution<float>()(sharedGenerator());
}

void Common::seedGuids(std::uint32_t seed) {
    seededGuids.emplace(seed);
}

std::string Common::generateGuid() {
    // Every new book asks for one, and std::random_device takes many times as long as getentropy.
    std::array<std::uint32_t, 4> words{};
    if (seededGuids) {
        std::ranges::generate(words, [] { return static_cast<std::uint32_t>((*seededGuids)()); });
    } else if (getentropy(words.data(), sizeof(words)) != 0) {
        throw std::runtime_error("Common.generateGuid: the system gave no random bytes");
    }
    // The literal 4 is the version. Shifting the third word by 18 leaves 14 bits, and 0x8000 sets
    // the variant, so the fourth group runs from 8000 to bfff.
    return fmt::format("{0:08x}-{1:04x}-4{2:03x}-{3:04x}-{4:04x}{5:08x}", words[0], words[1] >> 16, words[1] & 0xfff,
                       (words[2] >> 18) | 0x8000, words[2] & 0xffff, words[3]);
}

// Walks the running sum up to the draw. Weights 2, 0 and 3 give a draw from 1 to 5: 1 and 2 pick
// index 0, and 3 to 5 pick index 2. An empty list gives -1.
int Common::getWeightedRandomIndex(const std::vector<int>& weights, Randomizer* rng) {
    const int drawn = draw(1, std::accumulate(weights.begin(), weights.end(), 0), rng);
    int runningSum = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
        runningSum += weights[i];
        if (runningSum >= drawn) {
            return i;
        }
    }
    return -1;
}

// The callers in the templates rule out an empty list first, as no index would be valid for it.
int detail::drawIndex(std::size_t count, Randomizer* rng) {
    return draw(0, static_cast<int>(count) - 1, rng);
}

int detail::drawLoggedIndex(std::size_t count, Randomizer* rng) {
    const int index = drawIndex(count, rng);
    if (rng) {
        Log::info("List has {0} items, randomly got {1}", count, index);
    }
    return index;
}

} // namespace brackwell
