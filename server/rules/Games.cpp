/*
 * Applies one rule for the better result in two forms: isBetter compares two scores in C++, and
 * best leaves it to the ordering of a query, which highScores runs for each game type. A change to
 * the rule has to be made in both.
 */
#include "rules/Games.h"

#include "core/Calendar.h"

namespace brackwell::server::Games {

bool isBetter(int64_t gameType, int64_t score, int64_t than) {
    const bool areTwoTimes = gameType == GameType::PROGRESSIVE_RACE && score > 0 && than > 0;
    // In a race 90 beats 120, and 120 beats 0 because a 0 drops to the plain comparison. Of two
    // equal scores neither is better.
    return areTwoTimes ? score < than : score > than;
}

std::optional<Row> best(const Context& context, const std::string& playerId, int64_t gameType,
                        const std::string& viewerId) {
    // Makes the best score sort first: 80 and 50 become -80 and -50, but in a race they keep their
    // sign and 50 leads. A tie goes to the lower id.
    const int64_t direction = gameType == GameType::PROGRESSIVE_RACE ? 1 : -1;
    return context.db.row(R"(SELECT games.* FROM games LEFT JOIN matches ON matches.id = match_id
                             WHERE player_id = ?1 AND games.game_type = ?2 AND score > 0
                               AND (player_id = ?3 OR match_id IS NULL OR matches.finished_at IS NOT NULL)
                             ORDER BY score * ?4, games.id LIMIT 1)",
                          {playerId, gameType, viewerId, direction});
}

Dictionary highScores(const Context& context, const std::string& playerId, const std::string& viewerId) {
    Dictionary scores;
    for (const int64_t gameType : {GameType::WORD_COUNT, GameType::TIMED, GameType::PROGRESSIVE_RACE}) {
        if (const std::optional<Row> game = best(context, playerId, gameType, viewerId)) {
            Dictionary entry{{"score", game->number("score")},
                             {"timestamp", Calendar::format(game->number("finished_at"))}};
            if (const std::string replay = game->text("replay_zip"); !replay.empty()) {
                entry["replayZip"] = replay;
            }
            // A race is under gameType_2; a type without a result has no entry.
            scores["gameType_" + std::to_string(gameType)] = std::move(entry);
        }
    }
    return scores;
}

} // namespace brackwell::server::Games
