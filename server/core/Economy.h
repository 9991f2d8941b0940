// Every balance, tier, prize and price that the server deals in, as economy.json gives them.
#pragma once

#include "common/json/JSON.h"

namespace brackwell::server {

struct Economy {
    struct Product {
        std::string id;
        std::string title;
        int64_t coins;
        int64_t priceMultiplier;
    };

    // Throws when a value is missing.
    static Economy read(const JSON& file);

    int64_t startingCoins;
    int64_t startingHints;

    // A tier's number is its place in the list, from 1.
    std::vector<int64_t> wagerTiers;
    std::vector<int64_t> playerCountTiers;
    int64_t matchTimeoutHours;
    int64_t wordHintsPrize;
    int64_t booksPerWord;
    int64_t matchXp;
    int64_t soloXp;
    int64_t soloCoinsPerPoint;
    int64_t soloMaxCoins;

    // By the number of guesses; the first is for a loss.
    std::vector<int64_t> wordGuessPrizes;
    std::vector<int64_t> dailyBonusWordGuessPrizes;
    // The raffles pay the same.
    int64_t leaderboardPrize;

    int64_t freeAvatars;
    int64_t avatarCount;
    int64_t avatarCoinCost;
    std::map<int, int> badgeProductCosts;

    // One threshold for each badge of a family, in the order of their numbers.
    std::vector<int64_t> scoreBadges;
    std::vector<int64_t> raceSecondsBadges;
    std::vector<int64_t> matchWinningsBadges;
    std::vector<int64_t> wordGuessStreakBadges;
    int64_t earlyAdopters;

    int64_t librarySubjects;
    int64_t libraryRoomCapacity;

    std::vector<Product> products;

    int64_t gameHistoryDays;
    int64_t playerMessageDays;
    std::string minRequiredVersion;
    std::string latestVersion;
    // Clients with an older word list are sent the server's. Version 0 is the one built into the game.
    int64_t wordsVersion;
    Dictionary urls;
};

} // namespace brackwell::server
