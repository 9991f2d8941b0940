// Results of the word-block game: how they compare, and each player's best.
#pragma once

#include "core/Context.h"

namespace brackwell::server {

namespace GameType {
constexpr int64_t WORD_COUNT = 0;
constexpr int64_t TIMED = 1;
constexpr int64_t PROGRESSIVE_RACE = 2;
} // namespace GameType

namespace Games {

// In a race the score is a time, so less is better, but 0 is a forfeit and comes last.
bool isBetter(int64_t gameType, int64_t score, int64_t than);

// A row of the table `games`. Others do not see a game while its match is still being played.
std::optional<Row> best(const Context& context, const std::string& playerId, int64_t gameType,
                        const std::string& viewerId);
// The "highScores" of a reply.
Dictionary highScores(const Context& context, const std::string& playerId, const std::string& viewerId);

} // namespace Games
} // namespace brackwell::server
