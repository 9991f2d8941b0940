/*
 * Draws integers by joining hash digits into a hexadecimal number and reducing it to the wanted
 * range. Each digit taken moves the position on by the stride, around the end of the hash, and a
 * full round of draws changes the stride. Position, stride and round count only make sense
 * together with the hash they were counted on.
 */
#include "common/random/HashRandomizer.h"

#include "common/encoding/Digests.h"
#include "common/json/JSON.h"
#include "common/random/Random.h"
#include "common/text/Text.h"
#include "engine/core/Log.h"

#include <cstdlib>

namespace brackwell {

HashRandomizer::HashRandomizer(std::string_view hashText) : hash(Common::toLower(hashText)) {
    if (hash.empty()) {
        Log::error("HashRandomizer: hash is empty or null.");
    } else if (const std::size_t bad = hash.find_first_not_of(VALID_HEX_CHARS); bad != std::string::npos) {
        Log::error("Invalid character for hash string: {0}", hash[bad]);
        hash.clear();
    }
}

HashRandomizer::HashRandomizer(const JSON& state)
    : nextIndex(state.getValue("nextIndex", 0)), indexInterval(state.getValue("indexInterval", 1)),
      getsAtThisInterval(state.getValue("getsAtThisInterval", 0)), hash(state.getValue("hash", "")) {}

std::shared_ptr<Randomizer> HashRandomizer::validate(std::shared_ptr<Randomizer> rng) {
    return rng ? std::move(rng) : std::make_shared<HashRandomizer>(Common::sha256(Common::generateGuid()));
}

// The hash stays, so the stream repeats from its first digit.
void HashRandomizer::reset() {
    getsAtThisInterval = 0;
    nextIndex = 0;
    indexInterval = 1;
}

// Takes any position, since a damaged save may hold any.
int HashRandomizer::wrapped(std::int64_t position) const {
    // The hash must not be empty, or this divides by zero; the public draws check that first. A
    // negative position keeps its distance from 0: with 64 digits, -70 gives 6.
    return static_cast<int>(std::abs(position % hashLength()));
}

std::string HashRandomizer::getNextHashDigit() {
    if (hash.empty()) {
        return "0";
    }
    std::string digit(1, hash[wrapped(nextIndex)]);
    nextIndex = wrapped(std::int64_t{nextIndex} + indexInterval);
    // The count starts at 0, so a hash of 64 digits changes its stride on the 64th draw, after the
    // position has moved by the old one.
    if (getsAtThisInterval >= hashLength() - 1) {
        advanceStride();
    } else {
        ++getsAtThisInterval;
    }
    return digit;
}

// Skips strides that divide the length, which would visit only a part of the digits in a short
// cycle. With 64 digits, 1 is followed by 3, since 2 divides 64, and then by 5, 6 and 7. After 63
// the stride wraps to 0, which ends the loop before the division and becomes 1.
void HashRandomizer::advanceStride() {
    do {
        indexInterval = wrapped(std::int64_t{indexInterval} + 1);
    } while (indexInterval != 0 && hashLength() % indexInterval == 0);
    indexInterval = std::max(indexInterval, 1);
    getsAtThisInterval = 0;
}

int HashRandomizer::getNextValue(int minimum, int maximum) {
    if (hash.empty()) {
        return 0;
    }
    if (maximum < minimum) {
        Log::error("HashRandomizer: minimum must be less than or equal to maximum.");
        return 0;
    }
    // Computed in 64 bits, since the width of an int range can exceed an int.
    const std::int64_t span = std::int64_t{maximum} - minimum + 1;
    if (span > MAX_VALUE + 1) {
        Log::error("HashRandomizer: The range of maximum - minimum + 1 cannot be greater than 65,536.");
        return 0;
    }
    std::string digits;
    // Takes just enough digits to cover the range: one for up to 16 values, two for 17, four for
    // 65,536. Equal ends take none, and the empty text then reads as 0. For 1 to 6, the digit b is
    // 11, and 11 % 6 + 1 gives 6.
    for (int reach = 1; reach < span; reach *= 16) {
        digits += getNextHashDigit();
    }
    return minimum + static_cast<int>(std::strtoul(digits.c_str(), nullptr, 16) % span);
}

Dictionary HashRandomizer::getStateData() const {
    return {{"hash", hash},
            {"nextIndex", nextIndex},
            {"indexInterval", indexInterval},
            {"getsAtThisInterval", getsAtThisInterval}};
}

void HashRandomizer::restoreStateData(const Dictionary& data) {
    hash = DictionaryExt::getValueWithDefault(data, "hash", "");
    nextIndex = DictionaryExt::getValueWithDefault(data, "nextIndex", 0);
    // Not the key that we save under, so a rewound stream goes on with stride 1. The lessons' boards depend on that.
    indexInterval = DictionaryExt::getValueWithDefault(data, "nextInterval", 1);
    getsAtThisInterval = DictionaryExt::getValueWithDefault(data, "getsAtThisInterval", 0);
}

std::string HashRandomizer::ToString() const {
    return fmt::format("hash: {0}, nextIndex: {1}, indexInterval: {2}, getsAtThisInterval: {3}", hash, nextIndex,
                       indexInterval, getsAtThisInterval);
}

} // namespace brackwell
