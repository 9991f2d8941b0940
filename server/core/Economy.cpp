/*
 * Builds the whole economy from its JSON in one pass, or throws at the first value that does not
 * pass. It borrows the reader made for requests, so a bad number or text here raises a BadRequest;
 * that is a `std::runtime_error`, which ends the program at startup with its message. Lists go
 * through a check of their own, for their length.
 */
#include "core/Economy.h"

#include "core/Arguments.h"

#include <stdexcept>

namespace brackwell::server {
namespace {

// One prize for a loss, at index 0, and one each for winning in 1 to 6 guesses.
constexpr size_t WORD_GUESS_OUTCOMES = 7;
constexpr size_t MAX_PRODUCTS = 100;

int64_t amount(const Arguments& object, std::string_view key) {
    // The upper bound keeps each amount within 32 bits although it is held in 64, which leaves
    // room for sums and products of amounts.
    return object.number(key, 0, INT32_MAX);
}

} // namespace

Economy Economy::read(const JSON& file) {
    const Arguments values(file);
    // A list may be longer than its minimum, but never shorter. With the default of 1, an empty
    // list is refused at startup, before a rule can look up a tier or threshold in it.
    const auto list = [&](std::string_view key, size_t minLength = 1) {
        std::vector<int64_t> numbers = file.getLongArray(key);
        if (numbers.size() < minLength) {
            throw std::runtime_error("The economy's list \"" + std::string(key) + "\" is too short.");
        }
        return numbers;
    };

    std::vector<Product> products;
    for (const Arguments& product : values.objects("products", MAX_PRODUCTS)) {
        // These values are matched to the fields of Product by position. Coins and multiplier have
        // the same type, so swapping them would still compile.
        products.push_back(
            {product.text("id"), product.text("title"), amount(product, "coins"), amount(product, "priceMultiplier")});
    }

    // Designated initializers must follow the order in which the struct declares its fields, so a
    // new field goes to the same place in both.
    return {
        .startingCoins = amount(values, "startingCoins"),
        .startingHints = amount(values, "startingHints"),
        .wagerTiers = list("wagerTiers"),
        .playerCountTiers = list("playerCountTiers"),
        .matchTimeoutHours = amount(values, "matchTimeoutHours"),
        .wordHintsPrize = amount(values, "wordHintsPrize"),
        .booksPerWord = amount(values, "booksPerWord"),
        .matchXp = amount(values, "matchXp"),
        .soloXp = amount(values, "soloXp"),
        .soloCoinsPerPoint = amount(values, "soloCoinsPerPoint"),
        .soloMaxCoins = amount(values, "soloMaxCoins"),
        .wordGuessPrizes = list("wordGuessPrizes", WORD_GUESS_OUTCOMES),
        .dailyBonusWordGuessPrizes = list("dailyBonusWordGuessPrizes", WORD_GUESS_OUTCOMES),
        .leaderboardPrize = amount(values, "leaderboardPrize"),
        .freeAvatars = amount(values, "freeAvatars"),
        .avatarCount = amount(values, "avatarCount"),
        .avatarCoinCost = amount(values, "avatarCoinCost"),
        .badgeProductCosts = file.getIntIntDict("badgeProductCosts"),
        .scoreBadges = list("badgeThresholds.score"),
        .raceSecondsBadges = list("badgeThresholds.raceSeconds"),
        .matchWinningsBadges = list("badgeThresholds.matchWinnings"),
        .wordGuessStreakBadges = list("badgeThresholds.wordGuessStreak"),
        .earlyAdopters = amount(values, "badgeThresholds.earlyAdopters"),
        .librarySubjects = amount(values, "librarySubjects"),
        .libraryRoomCapacity = amount(values, "libraryRoomCapacity"),
        .products = std::move(products),
        .gameHistoryDays = amount(values, "gameHistoryDays"),
        .playerMessageDays = amount(values, "playerMessageDays"),
        .minRequiredVersion = values.text("minRequiredVersion"),
        .latestVersion = values.text("latestVersion"),
        .wordsVersion = amount(values, "wordsVersion"),
        .urls = file.getStringObjectDict("urls"),
    };
}

} // namespace brackwell::server
