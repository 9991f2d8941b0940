// The leaderboards and raffles as one player sees them: that player, their friends, and whoever won.
#include "commands/Command.h"
#include "core/Calendar.h"

namespace brackwell::server {
namespace {

// Reads the weekly standings for one player's view, and changes nothing. Both handlers turn
// call.now into a week number and use the caller's id to pick the members of their circle. Each
// reply pairs the running week, limited to that circle, with past results in which winners appear
// whoever they are. Players are joined to profiles, so a row without a profile does not show.
constexpr int64_t WEEKS_OF_WINNERS = 10;

// In week 200, "current" reads the scores of week 200 and "previous" the ranks of week 199. Rank 1
// is let in from outside the circle, and sorting by rank puts those winners first.
Dictionary getLeaderboardFriends(const Call& call) {
    const int64_t week = Calendar::weekOf(call.now);
    return {{"current", call.db.objects(R"(SELECT profiles.*, game_type, high_score, total_score
                                           FROM weekly_scores JOIN profiles USING (player_id)
                                           WHERE week = ? AND player_id IN (SELECT member_id FROM circles WHERE id = ?))",
                                        {week, call.playerId})},
            {"previous", call.db.objects(R"(SELECT profiles.*, game_type, leaderboard_type, score, rank
                                            FROM weekly_ranks JOIN profiles USING (player_id) WHERE week = ?
                                              AND (rank = 1 OR player_id IN (SELECT member_id FROM circles WHERE id = ?))
                                            ORDER BY rank)",
                                         {week - 1, call.playerId})}};
}

Dictionary getRaffleFriends(const Call& call) {
    const int64_t week = Calendar::weekOf(call.now);
    // Entries with total_entries set are the ones listed as winners. The bound is inclusive: in
    // week 200 it is 190, which takes in the ten weeks before this one, newest first.
    return {{"current", call.db.objects(R"(SELECT profiles.*, type, entries
                                           FROM raffle_entries JOIN profiles USING (player_id)
                                           WHERE week = ? AND player_id IN (SELECT member_id FROM circles WHERE id = ?))",
                                        {week, call.playerId})},
            {"winners", call.db.objects(R"(SELECT profiles.*, type, entries, total_entries
                                           FROM raffle_entries JOIN profiles USING (player_id)
                                           WHERE week >= ? AND total_entries IS NOT NULL ORDER BY week DESC)",
                                        {week - WEEKS_OF_WINNERS})}};
}

} // namespace

Commands weeklyCommands() {
    return {
        {"getLeaderboardFriends", getLeaderboardFriends, Effect::READS},
        {"getRaffleFriends", getRaffleFriends, Effect::READS},
    };
}

} // namespace brackwell::server
