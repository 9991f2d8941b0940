// Looking back at games. Another player's score, words and replay stay hidden until the match is over.
#include "commands/Command.h"
#include "core/Calendar.h"
#include "rules/Games.h"
#include "rules/Matches.h"
#include "rules/WordGuess.h"

namespace brackwell::server {
namespace {

// Lists the caller's matches, newest first, by the time the match finished or, until then, the
// time the caller started. If several games share first place, the lowest game id supplies the
// winner, which keeps each match to one row. The invited player's id is blanked when it is the
// caller's own.
Dictionary getGameHistory(const Call& call) {
    // The limit applies to finished matches only. If gameHistoryDays is 30, one that ended 31 days
    // ago is left out, but an unfinished one stays however old it is.
    const int64_t oldest = call.now - call.economy.gameHistoryDays * Calendar::DAY;
    // The winner is joined in only for a finished match, since until then no game has a place.
    ValueList matches = call.db.objects(R"(
        SELECT m.id AS game_match_id, m.game_type, random_hash, player_count, wager * player_count AS prize_pool,
               datetime(coalesce(m.finished_at, own.started_at), 'unixepoch') AS sort_timestamp,
               coalesce(datetime(m.finished_at, 'unixepoch'), '') AS match_finished_timestamp,
               own.score, own.place, own.word_count, own.coins_won AS prize_amount,
               coalesce(winner.score, 0) AS winner_score, coalesce(profiles.name, '') AS winner_name,
               iif(invited_id = own.player_id, '', invited_id) AS invited_player_ids,
               (SELECT group_concat(player_id) FROM games WHERE match_id = m.id) AS joined_player_ids,
               (SELECT count(finished_at) FROM games WHERE match_id = m.id) AS finished_player_count
        FROM games AS own JOIN matches AS m ON m.id = own.match_id
        LEFT JOIN games AS winner ON winner.id = (SELECT min(id) FROM games WHERE match_id = m.id AND place = 1)
        LEFT JOIN profiles ON profiles.player_id = winner.player_id
        WHERE own.player_id = ? AND (m.finished_at IS NULL OR m.finished_at >= ?)
        ORDER BY sort_timestamp DESC, own.id DESC)",
                                        {call.playerId, oldest});
    return {{"history", std::move(matches)}, {"wordGuessHistory", WordGuess::history(call, call.playerId)}};
}

// A match is seen by its players, and by whoever may still join it.
Row visibleMatch(const Call& call) {
    const std::string matchId = call.args.text("matchId");
    const std::optional<Row> match = Matches::find(call, matchId);
    if (!match) {
        throw BadRequest("There is no such match.");
    }
    const std::string invitedId = match->text("invited_id");
    // An open match without an invited player can be seen by anyone. With one, it shows only to
    // that player and to those already in it.
    const bool mayJoin = match->flag("is_open") && (invitedId.empty() || invitedId == call.playerId);
    if (!mayJoin && !Matches::gameOf(call, matchId, call.playerId)) {
        throw BadRequest("You are not a player in that match.");
    }
    return *match;
}

Dictionary getPlayerScores(const Call& call) {
    // visibleMatch throws before any player is looked up, so a stranger to the match gets no
    // scores.
    return {{"players", Matches::players(call, visibleMatch(call), call.playerId)}};
}

Dictionary getWordsPlayed(const Call& call) {
    const Row match = visibleMatch(call);
    const std::string playerId = call.args.text("matchPlayerId");
    // finished_at holds a time, read here as a flag: it is null until the match ends. This test is
    // needed besides visibleMatch, which also lets in someone who could still join and would
    // otherwise see the words first. The caller's own words are open at any time.
    if (playerId != call.playerId && !match.flag("finished_at")) {
        throw BadRequest("Another player's words are hidden until the match is over.");
    }
    const std::optional<Row> game = Matches::gameOf(call, match.text("id"), playerId);
    // Reached also by a caller who may join but hasn't yet, and asks for their own words.
    if (!game) {
        throw BadRequest("That player is not in the match.");
    }
    return {{"words_json", game->text("words_json")}, {"replay_zip", game->text("replay_zip")}};
}

Dictionary getHighScores(const Call& call) {
    return {{"highScores", Games::highScores(call, call.args.text("friendId"), call.playerId)}};
}

} // namespace

// These only read, so no answer is kept: a repeated request looks again and sees a match that has
// finished since.
Commands historyCommands() {
    return {
        {"getGameHistory", getGameHistory, Effect::READS},
        {"getPlayerScores", getPlayerScores, Effect::READS},
        {"getWordsPlayed", getWordsPlayed, Effect::READS},
        {"getHighScores", getHighScores, Effect::READS},
    };
}

} // namespace brackwell::server
