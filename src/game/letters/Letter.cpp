/*
 * Looks letters up in one fixed table and draws random ones from it by weight. The weight is not
 * fixed: it falls with the copies that the running game counts, so the same stream of random
 * values can give other letters when other tiles are in play. Lookups go by position and depend on
 * the table running from A to Z.
 */
#include "game/letters/Letter.h"

#include "game/Game.h"

namespace brackwell {

namespace {

constexpr int WEIGHT_LOST_PER_COPY = 2;

} // namespace

Letter::Letter(std::string text, int pointValue, int baseWeight)
    : letter(std::move(text)), points(pointValue), randomWeight(baseWeight) {}

void Letter::init() {
    allWeighted();
}

const std::vector<const Letter*>& Letter::allWeighted() {
    static const Letter TABLE[COUNT] = {
        {"A", 1, 9}, {"B", 4, 2}, {"C", 4, 2},  {"D", 2, 5}, {"E", 1, 13}, {"F", 4, 2}, {"G", 3, 3},
        {"H", 3, 4}, {"I", 1, 8}, {"J", 8, 1},  {"K", 5, 1}, {"L", 2, 4},  {"M", 4, 2}, {"N", 2, 5},
        {"O", 1, 8}, {"P", 4, 2}, {"Q", 10, 1}, {"R", 1, 6}, {"S", 1, 5},  {"T", 1, 7}, {"U", 2, 4},
        {"V", 5, 2}, {"W", 4, 2}, {"X", 8, 1},  {"Y", 3, 2}, {"Z", 10, 1},
    };
    // Holds addresses into TABLE, which is built first and lives as long as the program, so the
    // pointers stay valid.
    static const std::vector<const Letter*> ALL = [] {
        std::vector<const Letter*> all;
        for (const Letter& entry : TABLE) {
            all.push_back(&entry);
        }
        return all;
    }();
    return ALL;
}

const Letter* Letter::find(std::string_view letterText) {
    return letterText.size() == 1 ? find(letterText.front()) : nullptr;
}

const Letter* Letter::find(char character) {
    return character >= 'A' && character <= 'Z' ? allWeighted()[character - 'A'] : nullptr;
}

const Letter* Letter::getRandom(Randomizer& rng) {
    return Common::getWeightedRandomItem(allWeighted(), &rng);
}

int Letter::getWeight() const {
    // Without a running game no copies are counted and the base weight applies.
    return weightWithCopies(Game::instance ? Game::instance->getLetterCount(this) : 0);
}

int Letter::weightWithCopies(int copiesInPlay) const {
    // An A has base weight 9: three copies leave 9 − 6 = 3, and five would give −1, which is
    // raised to 1 so that the letter can still be drawn.
    return std::max(1, randomWeight - WEIGHT_LOST_PER_COPY * copiesInPlay);
}

} // namespace brackwell
