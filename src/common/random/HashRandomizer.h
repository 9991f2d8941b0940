// The stream of the tutorial lessons. It draws by walking the digits of a hexadecimal hash, with a stride that
// changes after each full round.
#pragma once

#include "common/random/Randomizer.h"

namespace brackwell {

class HashRandomizer : public Randomizer {
public:
    static constexpr int MAX_16_BIT_VALUE = 65535;
    static constexpr int MAX_VALUE = MAX_16_BIT_VALUE;
    static constexpr std::string_view VALID_HEX_CHARS = "abcdef0123456789";

    // An empty or non-hexadecimal text is logged, and gives a stream that only draws 0.
    explicit HashRandomizer(std::string_view hashText);
    // Continues exactly where a saved getStateData() left off.
    explicit HashRandomizer(const JSON& state);

    // `rng`, or else a new stream over a random hash.
    static std::shared_ptr<Randomizer> validate(std::shared_ptr<Randomizer> rng);

    std::string getNextHashDigit();

    void reset() override;
    int getNextValue(int minimum, int maximum) override;
    Dictionary getStateData() const override;
    // A map from getStateData() restores everything but the stride, which becomes 1.
    void restoreStateData(const Dictionary& data) override;
    std::string ToString() const override;

private:
    int hashLength() const { return static_cast<int>(hash.size()); }
    int wrapped(std::int64_t position) const;
    void advanceStride();

    int nextIndex = 0;
    int indexInterval = 1;
    int getsAtThisInterval = 0;
    std::string hash;
};

} // namespace brackwell
