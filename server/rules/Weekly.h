// The weekly leaderboards and raffles, which all players share. A week closes as Sunday begins, and its prizes go
// to the winners' inboxes.
#pragma once

#include "core/Context.h"

namespace brackwell::server {

namespace RaffleType {
constexpr int64_t EIGHT_LETTER_WORDS = 0;
constexpr int64_t MULTIPLAYER_GAMES_FINISHED = 1;
} // namespace RaffleType

namespace Weekly {

void recordScore(const Context& context, const std::string& playerId, int64_t gameType, int64_t score);
void addTickets(const Context& context, const std::string& playerId, int64_t raffleType, int64_t count);

// Pays for each past week that has not been paid for.
void closePastWeeks(const Context& context);

} // namespace Weekly
} // namespace brackwell::server
