// Getting into a match: random pairing, challenges and rematches, and asking whether it is still on.
#include "commands/Command.h"
#include "rules/Balances.h"
#include "rules/Events.h"
#include "rules/Friends.h"
#include "rules/Games.h"
#include "rules/Matches.h"
#include "rules/Players.h"

namespace brackwell::server {
namespace {

constexpr int64_t CHALLENGE_PLAYER_COUNT = 2;

// The matches that the caller could join, oldest first.
std::vector<Row> openMatches(const Call& call) {
    return call.db.rows(R"(SELECT id, game_type, player_count, wager, wager * player_count AS prize_pool,
                                  'coins' AS currency,
                                  (SELECT count(*) FROM games WHERE match_id = matches.id) AS players_joined_count
                           FROM matches WHERE is_open AND invited_id = ''
                             AND NOT EXISTS (SELECT 1 FROM games WHERE match_id = matches.id AND player_id = ?)
                           ORDER BY created_at, rowid)",
                        {call.playerId});
}

std::string chosenMatch(const Call& call, const std::string& matchId) {
    for (const Row& match : openMatches(call)) {
        if (match.text("id") == matchId) {
            return matchId;
        }
    }
    throw Refusal("That match is no longer open.");
}

std::string randomMatch(const Call& call, const MatchTerms& terms) {
    for (const Row& match : openMatches(call)) {
        if (match.number("game_type") == terms.gameType && match.number("wager") == terms.wager &&
            match.number("player_count") == terms.playerCount) {
            return match.text("id");
        }
    }
    return Matches::open(call, terms);
}

bool didPlayTogether(const Call& call, const MatchTerms& terms) {
    return call.db.exists(R"(SELECT 1 FROM matches JOIN games ON match_id = matches.id
                             WHERE random_hash = ? AND matches.finished_at IS NOT NULL AND player_id IN (?, ?)
                             GROUP BY match_id HAVING count(*) = 2)",
                          {terms.randomHash, call.playerId, terms.invitedId});
}

// A rematch may go to any past opponent; a new challenge only to a friend.
std::string challenge(const Call& call, MatchTerms terms) {
    terms.playerCount = CHALLENGE_PLAYER_COUNT;
    terms.randomHash = call.args.optionalText("rematchRandomHash");
    const bool isRematch = !terms.randomHash.empty();
    if (!Players::exists(call, terms.invitedId)) {
        throw Refusal("That player no longer exists.");
    }
    if (isRematch && !didPlayTogether(call, terms)) {
        throw Refusal("You have not finished that match with this player.");
    }
    if (!isRematch && !Friends::areFriends(call, call.playerId, terms.invitedId)) {
        throw Refusal("You can only challenge your friends.");
    }

    const std::string matchId = Matches::open(call, terms);
    Events::send(call, terms.invitedId,
                 {.type = EventType::INVITATION,
                  .senderId = call.playerId,
                  .matchId = matchId,
                  .currency = std::string(Stat::COINS),
                  .amount = terms.wager,
                  .data = {{"gameType", terms.gameType}, {"wager", terms.wager}, {"isRematch", isRematch}}});
    return matchId;
}

// A game whose answer never reached the player is handed out again, and paid for once, when the player asks for the
// same terms, or for any match while a challenge that the player accepted waits. The client starts no match while it
// has a game under way, so a game of the player's that is still open is one of those.
std::optional<std::string> unplayedMatch(const Call& call, const MatchTerms& terms) {
    const std::optional<Row> game = call.db.row(
        R"(SELECT match_id FROM games JOIN matches ON matches.id = match_id
           WHERE player_id = ?1 AND games.finished_at IS NULL AND matches.finished_at IS NULL
             AND (invited_id = ?1 OR (matches.game_type = ?2 AND wager = ?3 AND player_count = ?4 AND invited_id = ?5))
           ORDER BY games.started_at, games.id LIMIT 1)",
        {call.playerId, terms.gameType, terms.wager, terms.playerCount, terms.invitedId});
    return game ? std::optional(game->text("match_id")) : std::nullopt;
}

Dictionary joinMatch(const Call& call) {
    if (const std::string matchId = call.args.optionalText("matchId"); !matchId.empty()) {
        return Matches::join(call, chosenMatch(call, matchId), call.playerId);
    }
    requireCoins(call);
    MatchTerms terms{.gameType = call.args.number("gameType", GameType::WORD_COUNT, GameType::PROGRESSIVE_RACE),
                     .wager = tierValue(call, "wagerTier", call.economy.wagerTiers),
                     .playerCount = tierValue(call, "playerCountTier", call.economy.playerCountTiers),
                     .invitedId = call.args.optionalText("challengePlayerId")};
    if (!terms.invitedId.empty()) {
        terms.playerCount = CHALLENGE_PLAYER_COUNT;
    }
    if (const std::optional<std::string> matchId = unplayedMatch(call, terms)) {
        return Matches::gameResponse(call, *matchId, call.playerId);
    }
    const std::string matchId = terms.invitedId.empty() ? randomMatch(call, terms) : challenge(call, terms);
    return Matches::join(call, matchId, call.playerId);
}

Dictionary getOpenMatches(const Call& call) {
    ValueList matches;
    for (Row& match : openMatches(call)) {
        matches.emplace_back(std::move(match.columns));
    }
    return {{"matches", std::move(matches)}};
}

// Speaks of the caller's own game in the match. One that is not found cannot be continued, so it counts as finished.
Dictionary isMatchFinished(const Call& call) {
    const std::optional<Row> game = Matches::gameOf(call, call.args.text("matchId"), call.playerId);
    return {{"isFound", game.has_value()},
            {"isFinished", !game || game->flag("finished_at")},
            {"timedOut", game && game->flag("timed_out")},
            {"timeoutHours", call.economy.matchTimeoutHours}};
}

} // namespace

Commands matchCommands() {
    return {
        {"joinMatch", joinMatch, Effect::CHANGES},
        {"getOpenMatches", getOpenMatches, Effect::READS},
        {"isMatchFinished", isMatchFinished, Effect::READS},
    };
}

} // namespace brackwell::server
