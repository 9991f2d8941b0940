// The stream of every normal game: a 32-bit linear congruential generator, seeded from a text. Both players of a
// match and every replay depend on its exact values.
#pragma once

#include "common/random/Randomizer.h"

namespace brackwell {

class LinearCongruentialRandomizer : public Randomizer {
public:
    explicit LinearCongruentialRandomizer(std::string_view seedString);
    // Continues exactly where a saved getStateData() left off.
    explicit LinearCongruentialRandomizer(const JSON& state);

    // `rng`, or else a new stream with a random seed.
    static std::shared_ptr<Randomizer> validate(std::shared_ptr<Randomizer> rng);
    static std::int32_t seedHash(std::string_view text);

    const std::string& seedString() const { return seedText; }
    void setSeedString(std::string text) { seedText = std::move(text); }
    std::int64_t nextSeed() const { return generatorState; }

    std::int64_t getNextRawValue();

    void reset() override;
    int getNextValue(int minimum, int maximum) override;
    Dictionary getStateData() const override;
    // A map from getStateData() restores the seed text and state 0, not the saved state.
    void restoreStateData(const Dictionary& data) override;

private:
    static constexpr std::int64_t m = 4294967296;
    static constexpr std::int64_t a = 1664525;
    static constexpr std::int64_t c = 1013904223;

    std::string seedText;
    std::int64_t generatorState = 0;
};

} // namespace brackwell
