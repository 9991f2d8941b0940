/*
 * Steps a 32-bit state by a multiplication and an addition, and reduces each new state to the
 * wanted range by its remainder. The seed text only sets the starting state, through seedHash() in
 * reset(); changing the text alone leaves the running state as it was.
 */
#include "common/random/LinearCongruentialRandomizer.h"

#include "common/json/JSON.h"
#include "common/random/Random.h"
#include "engine/core/Log.h"

#include <unicode/unistr.h>

#include <cstdlib>
#include <limits>

namespace brackwell {

LinearCongruentialRandomizer::LinearCongruentialRandomizer(std::string_view seedString) : seedText(seedString) {
    if (seedText.empty()) {
        Log::error("Randomizer: seedString is null or empty.");
    }
    LinearCongruentialRandomizer::reset();
}

LinearCongruentialRandomizer::LinearCongruentialRandomizer(const JSON& state)
    : seedText(state.getValue("seedString", "")), generatorState(state.getValue("nextSeed", std::int64_t{0})) {}

std::shared_ptr<Randomizer> LinearCongruentialRandomizer::validate(std::shared_ptr<Randomizer> rng) {
    return rng ? std::move(rng) : std::make_shared<LinearCongruentialRandomizer>(Common::generateGuid());
}

// Hashes UTF-16 units up to the first null, even positions into one lane and odd ones into the
// other. For "a", the first lane becomes (5381 * 33) ^ 97 = 177604 and the second stays 5381.
// Unsigned lanes make the overflow wrap in a defined way.
std::int32_t LinearCongruentialRandomizer::seedHash(std::string_view text) {
    const auto units = icu::UnicodeString::fromUTF8(text);
    std::uint32_t lanes[] = {5381, 5381};
    for (int i = 0; i < units.length() && units[i] != 0; ++i) {
        lanes[i % 2] = (lanes[i % 2] * 33) ^ units[i];
    }
    return static_cast<std::int32_t>(lanes[0] + lanes[1] * 1566083941U);
}

void LinearCongruentialRandomizer::reset() {
    if (!seedText.empty()) {
        // Widened before abs(), because the lowest 32-bit value has no positive counterpart in 32
        // bits.
        generatorState = std::abs(std::int64_t{seedHash(seedText)});
    }
}

// The modulus is 2^32, so dropping the state's higher bits doesn't change the result, which lies
// from 0 to 4294967295.
std::int64_t LinearCongruentialRandomizer::getNextRawValue() {
    // A damaged save may hold any 64-bit state, which would overflow the product.
    generatorState = (static_cast<std::uint32_t>(generatorState) * a + c) % m;
    return generatorState;
}

int LinearCongruentialRandomizer::getNextValue(int minimum, int maximum) {
    if (seedText.empty()) {
        return 0;
    }
    if (minimum == maximum) {
        return maximum;
    }
    // In 64 bits the subtraction can't overflow. A range wider than INT_MAX is refused like a
    // reversed one.
    const std::int64_t difference = std::int64_t{maximum} - minimum;
    if (difference < 0 || difference > std::numeric_limits<int>::max()) {
        Log::error("Randomizer: minimum must be less than or equal to maximum.");
        return 0;
    }
    // From state 0, a draw from 1 to 6 steps to 1013904223, whose remainder by 6 is 1, and gives
    // 2.
    return static_cast<int>(minimum + getNextRawValue() % (difference + 1));
}

Dictionary LinearCongruentialRandomizer::getStateData() const {
    return {{"seedString", seedText}, {"nextSeed", generatorState}};
}

void LinearCongruentialRandomizer::restoreStateData(const Dictionary& data) {
    seedText = DictionaryExt::getValueWithDefault(data, "seedString", "");
    // A 32-bit read never accepts the 64-bit state that we save, so a rewound stream goes on from 0. Every board
    // and replay that was rebuilt once depends on that: do not widen it.
    generatorState = DictionaryExt::getValueWithDefault(data, "nextSeed", 0);
}

} // namespace brackwell
