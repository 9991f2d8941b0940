// One of the 26 letters, with its points and its weight in the draw. Every letter in the game is a pointer into this
// one table, so letters are compared by identity.
#pragma once

#include "common/random/Random.h"

#include <string>
#include <string_view>

namespace brackwell {

class Letter final : public IWeighted {
public:
    static constexpr int COUNT = 26;

    // "A" to "Z".
    const std::string letter;
    const int points;
    const int randomWeight;

    Letter(const Letter&) = delete;

    // Builds the table, as its first use also does.
    static void init();
    // From A to Z. Boards depend on this order.
    static const std::vector<const Letter*>& allWeighted();
    // Null for anything but one upper-case letter.
    static const Letter* find(std::string_view letterText);
    static const Letter* find(char character);
    // Takes exactly one value from the stream.
    static const Letter* getRandom(Randomizer& rng);

    // The more copies the running game has in play, the lower, so that racks don't flood with one letter.
    int getWeight() const override;
    int weightWithCopies(int copiesInPlay) const;

private:
    Letter(std::string text, int pointValue, int baseWeight);
};

} // namespace brackwell
