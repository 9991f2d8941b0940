/*
 * Stores one amount for each player and stat. Changes are a read followed by a write, and rely on
 * the transaction of the context to keep the two together.
 */
#include "rules/Balances.h"

namespace brackwell::server::Balances {

int64_t get(const Context& context, const std::string& playerId, std::string_view stat) {
    return context.db.number("SELECT amount FROM balances WHERE player_id = ? AND stat = ?", {playerId, stat});
}

void set(const Context& context, const std::string& playerId, std::string_view stat, int64_t amount) {
    // The values follow the order of the table's columns: player, stat, amount.
    context.db.run("REPLACE INTO balances VALUES (?, ?, ?)", {playerId, stat, amount});
}

void add(const Context& context, const std::string& playerId, std::string_view stat, int64_t amount) {
    set(context, playerId, stat, get(context, playerId, stat) + amount);
}

void spendCoins(const Context& context, const std::string& playerId, int64_t amount) {
    // A balance equal to the price is enough: 50 coins pay for 50 and leave 0.
    if (get(context, playerId, Stat::COINS) < amount) {
        // The refusal carries a balance report, so the client can correct what it shows.
        throw Refusal("You don't have enough coins.", report(context, playerId));
    }
    add(context, playerId, Stat::COINS, -amount);
}

Dictionary report(const Context& context, const std::string& playerId, std::string_view stat) {
    return {{"currency", stat}, {"balance", get(context, playerId, stat)}};
}

Dictionary all(const Context& context, const std::string& playerId) {
    Dictionary balances;
    // Only the stats in this list are reported; a new one has to be added here.
    for (const auto stat : {Stat::COINS, Stat::HINTS, Stat::BOOKS, Stat::BOOKS_PLACED, Stat::LIBRARY_SUBJECT}) {
        balances[stat] = get(context, playerId, stat);
    }
    return balances;
}

} // namespace brackwell::server::Balances
