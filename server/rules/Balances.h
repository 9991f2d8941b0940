// A player's coins, hints and library counts. No balance ever goes below zero.
#pragma once

#include "core/Context.h"

namespace brackwell::server {

// The names by which the client knows them.
namespace Stat {
constexpr std::string_view COINS = "coins";
constexpr std::string_view HINTS = "hints";
constexpr std::string_view BOOKS = "books";
constexpr std::string_view BOOKS_PLACED = "booksPlaced";
constexpr std::string_view LIBRARY_SUBJECT = "librarySubject";
} // namespace Stat

namespace Balances {

int64_t get(const Context& context, const std::string& playerId, std::string_view stat);
void set(const Context& context, const std::string& playerId, std::string_view stat, int64_t amount);
void add(const Context& context, const std::string& playerId, std::string_view stat, int64_t amount);
// Refuses, with the true balance, when the player has too few.
void spendCoins(const Context& context, const std::string& playerId, int64_t amount);

// The "currency" and "balance" with which a reply tells of one balance.
Dictionary report(const Context& context, const std::string& playerId, std::string_view stat = Stat::COINS);
// Every balance under its own name.
Dictionary all(const Context& context, const std::string& playerId);

} // namespace Balances
} // namespace brackwell::server
