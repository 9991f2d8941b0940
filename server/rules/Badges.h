// Earning badges. An earned badge waits in the inbox, and shows on the player once it has been collected.
#pragma once

#include "core/Context.h"

namespace brackwell::server {

// The client's badge numbers. Those of a family follow its first.
namespace Badge {
constexpr int64_t BETA_TESTER = 1;
constexpr int64_t EARLY_ADOPTER = 2;
constexpr int64_t FIRST_LEADERBOARD_WINNER = 3;
constexpr int64_t FIRST_SCORE = 6;
constexpr int64_t FIRST_RACE_TIME = 9;
constexpr int64_t FIRST_BIG_WINNER = 12;
constexpr int64_t FIRST_RAFFLE_WINNER = 15;
constexpr int64_t FIRST_WORD_GUESS = 17;
constexpr int64_t FIRST_WORD_GUESS_STREAK = 23;
constexpr int64_t FIRST_LIBRARY_SUBJECT = 27;
} // namespace Badge

namespace Badges {

// False when the player has earned it before.
bool award(const Context& context, const std::string& playerId, int64_t badge);
// Awards each badge of a family whose threshold passes the test.
void awardFamily(const Context& context, const std::string& playerId, int64_t firstBadge,
                 const std::vector<int64_t>& thresholds, const std::function<bool(int64_t threshold)>& isReached);

// Puts the badge on the player at once.
void give(const Context& context, const std::string& playerId, int64_t badge);
bool owns(const Context& context, const std::string& playerId, int64_t badge);

void promiseToNextPlayer(const Context& context, int64_t badge);
void keepPromises(const Context& context, const std::string& newPlayerId);

} // namespace Badges
} // namespace brackwell::server
