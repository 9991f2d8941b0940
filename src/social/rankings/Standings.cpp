/*
 * Turns the server's reply into lists ready to show. Each function first keeps the rows of one
 * game or raffle type, and all but raffleWinners() then sort them through a multimap keyed by a
 * number from the row. The entries carry the whole row along as the player.
 */
#include "social/rankings/Standings.h"

namespace brackwell::Standings {
namespace {

constexpr const char* HIGH_SCORE = "high score";
constexpr const char* TOTAL_SCORE = "total score";

enum class Order { LOWEST_FIRST, HIGHEST_FIRST };

// A row without the kind's key reads as -1 and is dropped, unless -1 is the kind asked for.
template <class Kind>
std::vector<JSON> rowsOfKind(const JSON& reply, std::string_view listKey, std::string_view kindKey, Kind kind) {
    std::vector<JSON> rows = reply.getJsonArray(listKey);
    std::erase_if(rows, [&](const JSON& row) { return row.getValue(kindKey, -1) != static_cast<int>(kind); });
    return rows;
}

// Equal rows stay in the server's order.
std::multimap<std::int64_t, JSON> sortedBy(const std::vector<JSON>& rows, std::string_view key, Order order) {
    std::multimap<std::int64_t, JSON> sorted;
    for (const JSON& row : rows) {
        const std::int64_t value = row.getValue(key, 0);
        // For the highest first the key is negated: 50, 80 and 20 become -80, -50 and -20 in the
        // map's ascending order. Walking the map backwards instead would also reverse equal rows.
        // The key is then no longer the value, so callers read scores from the row.
        sorted.emplace(order == Order::LOWEST_FIRST ? value : -value, row);
    }
    return sorted;
}

} // namespace

std::vector<LeaderboardEntry> currentLeaders(const JSON& reply, GameType gameType, bool isTotal) {
    // Only a race's best result is better when lower; its total is sorted like any other.
    const bool isTime = gameType == GameType::PROGRESSIVE_RACE && !isTotal;
    const auto sorted =
        sortedBy(rowsOfKind(reply, "current", "game_type", gameType), isTotal ? "total_score" : "high_score",
                 isTime ? Order::LOWEST_FIRST : Order::HIGHEST_FIRST);
    std::vector<LeaderboardEntry> entries;
    for (const auto& [value, row] : sorted) {
        // A row without a high score shows its total, and the word changes with it: a high_score
        // of 0 and a total_score of 120 give 120 as "total score". Its place still follows from
        // the high score.
        const bool showsTotal = isTotal || row.getValue("high_score", 0) <= 0;
        entries.push_back({.player = row,
                           .gameType = gameType,
                           .score = row.getValue(showsTotal ? "total_score" : "high_score", 0),
                           .typeWord = showsTotal ? TOTAL_SCORE : HIGH_SCORE});
    }
    return entries;
}

std::vector<LeaderboardEntry> previousLeaders(const JSON& reply, GameType gameType, bool isTotal) {
    std::vector<LeaderboardEntry> entries;
    // Sorted lowest first, the key is not negated and can be used as the rank itself.
    for (const auto& [rank, row] :
         sortedBy(rowsOfKind(reply, "previous", "game_type", gameType), "rank", Order::LOWEST_FIRST)) {
        const std::string typeWord = row.getValue("leaderboard_type", "");
        // Whatever isn't "high score" counts as a total, including a row with no type at all.
        if ((typeWord != HIGH_SCORE) == isTotal) {
            entries.push_back({.player = row,
                               .gameType = gameType,
                               .score = row.getValue("score", 0),
                               .typeWord = typeWord,
                               .rank = static_cast<int>(rank),
                               .isFinal = true});
        }
    }
    return entries;
}

std::vector<RaffleEntry> ticketHolders(const JSON& reply, RaffleType type) {
    std::vector<RaffleEntry> entries;
    for (const auto& [value, row] :
         sortedBy(rowsOfKind(reply, "current", "type", type), "entries", Order::HIGHEST_FIRST)) {
        entries.push_back({.player = row, .entries = row.getValue("entries", 0)});
    }
    return entries;
}

std::vector<RaffleEntry> raffleWinners(const JSON& reply, RaffleType type) {
    std::vector<RaffleEntry> entries;
    // Winners are not sorted and stay in the order of the reply.
    for (const JSON& row : rowsOfKind(reply, "winners", "type", type)) {
        entries.push_back({.player = row,
                           .entries = row.getValue("entries", 0),
                           .isWinner = true,
                           .totalEntries = row.getValue("total_entries", 0)});
    }
    return entries;
}

} // namespace brackwell::Standings
