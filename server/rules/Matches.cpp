/*
 * Runs matches over the tables `matches` and `games`. open makes the match, join takes a wager and
 * adds a game, and the match stops being open when it is full or close is called. close and
 * forfeit both end in settleIfOver, which acts only when the match is no longer open and no game
 * is unfinished. It ranks the games, writes places and coins, and sends the prizes as events.
 * timeOut and leaveAll pick the matches and games to end and use the same steps.
 */
#include "rules/Matches.h"

#include "core/Calendar.h"
#include "rules/Badges.h"
#include "rules/Balances.h"
#include "rules/Events.h"
#include "rules/Games.h"
#include "rules/Players.h"
#include "rules/Weekly.h"

#include <algorithm>

namespace brackwell::server::Matches {
namespace {

constexpr size_t ID_LENGTH = 16;
constexpr size_t SEED_LENGTH = 64;

// One player's line in the result. rank fills in place and coins, which depend on the whole list;
// gameId orders those who share a place.
struct Standing {
    int64_t gameId;
    std::string playerId;
    int64_t score;
    int64_t place = 0;
    int64_t coins = 0;
};

// Best first. Equal results share a place, and those in first place share the pool to its last coin.
std::vector<Standing> rank(const Context& context, const Row& match) {
    std::vector<Standing> standings;
    for (const Row& game :
         context.db.rows("SELECT id, player_id, score FROM games WHERE match_id = ?", {match.text("id")})) {
        standings.push_back({game.number("id"), game.text("player_id"), game.number("score")});
    }
    const auto isAhead = [gameType = match.number("game_type")](const Standing& one, const Standing& other) {
        return Games::isBetter(gameType, one.score, other.score);
    };
    // A place is one more than the number of players ahead, so scores of 90, 70, 70 and 50 get 1,
    // 2, 2 and 4. Nobody is ahead of themselves, as isBetter is strict.
    for (Standing& standing : standings) {
        standing.place =
            1 + std::ranges::count_if(standings, [&](const auto& rival) { return isAhead(rival, standing); });
    }
    // Brings the first places to the front, where the sharing below and sendResult expect them.
    std::ranges::sort(standings, {},
                      [](const Standing& standing) { return std::pair(standing.place, standing.gameId); });

    int64_t pool = match.number("wager") * std::ssize(standings);
    int64_t winners = std::ranges::count(standings, 1, &Standing::place);
    for (auto winner = standings.begin(); winners > 0; ++winner, --winners) {
        // Dividing what is left by those still to be paid loses no coin: 100 among three gives 33,
        // 33 and 34. If all scored 0, all are first and get their wagers back.
        winner->coins = pool / winners;
        pool -= winner->coins;
    }
    return standings;
}

void sendResult(const Context& context, const Row& match, const std::vector<Standing>& standings, const Standing& own) {
    const Standing& top = standings.front();
    // Compares addresses, so own must be an element of standings and not a copy. The top player
    // sees the last one as opponent, everybody else sees the top, and a lone player is their own
    // opponent.
    const Standing& opponent = &own == &top ? standings.back() : top;
    const bool didWin = own.place == 1;
    Events::send(context, own.playerId,
                 {.type = EventType::MATCH_RESULT,
                  .matchId = match.text("id"),
                  .currency = std::string(didWin ? Stat::COINS : Stat::HINTS),
                  .amount = didWin ? own.coins : context.economy.wordHintsPrize,
                  .data = {{"game_match_id", match.text("id")},
                           {"game_type", match.number("game_type")},
                           {"random_hash", match.text("random_hash")},
                           {"score", own.score},
                           {"top_score", top.score},
                           {"opponent_score", opponent.score},
                           {"winner_name", Players::profile(context, top.playerId).text("name")},
                           {"player_count", std::ssize(standings)},
                           {"place", own.place}}});
}

void awardWinnings(const Context& context, const std::string& playerId) {
    // Leaves out matches with a single player, whose coins are just their own wager returned. This
    // works because close lowers player_count to the games that exist.
    const int64_t winnings = context.db.number(R"(SELECT sum(coins_won) FROM games JOIN matches ON matches.id = match_id
                                                  WHERE player_id = ? AND player_count > 1)",
                                               {playerId});
    Badges::awardFamily(context, playerId, Badge::FIRST_BIG_WINNER, context.economy.matchWinningsBadges,
                        [&](int64_t threshold) { return winnings >= threshold; });
}

void forfeit(const Context& context, const std::vector<Row>& games) {
    for (const Row& game : games) {
        context.db.run("UPDATE games SET finished_at = ?, timed_out = TRUE WHERE id = ?",
                       {context.now, game.number("id")});
        // With two forfeits in one match, the first call finds a game unfinished and does nothing;
        // the second can settle it.
        settleIfOver(context, game.text("match_id"));
    }
}

void closeAll(const Context& context, const std::vector<Row>& matches) {
    for (const Row& match : matches) {
        close(context, match.text("id"));
    }
}

} // namespace

std::string open(const Context& context, const MatchTerms& terms) {
    std::string seed = terms.randomHash.empty() ? context.setup.matchSeed : terms.randomHash;
    if (seed.empty()) {
        seed = Secrets::randomHex(SEED_LENGTH);
    }
    const std::string matchId = Secrets::randomHex(ID_LENGTH);
    context.db.run(R"(INSERT INTO matches (id, game_type, random_hash, wager, player_count, invited_id, created_at)
                      VALUES (?, ?, ?, ?, ?, ?, ?))",
                   {matchId, terms.gameType, seed, terms.wager, terms.playerCount, terms.invitedId, context.now});
    return matchId;
}

std::optional<Row> find(const Context& context, const std::string& matchId) {
    return context.db.row("SELECT * FROM matches WHERE id = ?", {matchId});
}

std::optional<Row> gameOf(const Context& context, const std::string& matchId, const std::string& playerId) {
    return context.db.row("SELECT * FROM games WHERE match_id = ? AND player_id = ?", {matchId, playerId});
}

Dictionary join(const Context& context, const std::string& matchId, const std::string& playerId) {
    const Row match = find(context, matchId).value();
    Balances::spendCoins(context, playerId, match.number("wager"));
    context.db.run("INSERT INTO games (match_id, player_id, game_type, started_at) VALUES (?, ?, ?, ?)",
                   {matchId, playerId, match.number("game_type"), context.now});
    // Needs the new row: with player_count 2, the first join leaves 2 > 1 and the match open, the
    // second leaves 2 > 2 and closes it.
    context.db.run(
        "UPDATE matches SET is_open = player_count > (SELECT count(*) FROM games WHERE match_id = ?1) WHERE id = ?1",
        {matchId});
    return gameResponse(context, matchId, playerId);
}

Dictionary gameResponse(const Context& context, const std::string& matchId, const std::string& playerId) {
    // Read anew, since join has just changed is_open, which players looks at.
    const Row match = find(context, matchId).value();
    return merged({{"game_match_id", matchId},
                   {"game_type", match.number("game_type")},
                   {"random_hash", match.text("random_hash")},
                   {"players", players(context, match, playerId)}},
                  Balances::report(context, playerId));
}

void close(const Context& context, const std::string& matchId) {
    context.db.run(
        R"(UPDATE matches SET is_open = FALSE, player_count = (SELECT count(*) FROM games WHERE match_id = ?1)
                      WHERE id = ?1)",
        {matchId});
    context.db.run("DELETE FROM events WHERE match_id = ? AND type = ?", {matchId, EventType::INVITATION});
    // The players may all have finished while the match was waiting, and then no later finish
    // would settle it. A match without games is marked finished and sends nothing.
    settleIfOver(context, matchId);
}

void settleIfOver(const Context& context, const std::string& matchId) {
    // Test and mark are one statement, so a match is settled once however often this is called: a
    // later call gets no row.
    const std::optional<Row> match =
        context.db.row(R"(UPDATE matches SET finished_at = ?2 WHERE id = ?1 AND finished_at IS NULL AND NOT is_open
                            AND NOT EXISTS (SELECT 1 FROM games WHERE match_id = ?1 AND games.finished_at IS NULL)
                          RETURNING *)",
                       {matchId, context.now});
    if (!match) {
        return;
    }

    const std::vector<Standing> standings = rank(context, *match);
    for (const Standing& standing : standings) {
        // Saved before awardWinnings, which adds up coins_won from the table.
        context.db.run("UPDATE games SET place = ?, coins_won = ? WHERE match_id = ? AND player_id = ?",
                       {standing.place, standing.coins, matchId, standing.playerId});
        // Players::remove marks the player before it calls leaveAll, so those who leave keep a
        // place in the table but get no event.
        if (!Players::exists(context, standing.playerId)) {
            continue;
        }
        sendResult(context, *match, standings, standing);
        if (standings.size() > 1) {
            // Not before now: a leaderboard would give away a score that an opponent has yet to beat.
            Weekly::recordScore(context, standing.playerId, match->number("game_type"), standing.score);
            awardWinnings(context, standing.playerId);
        }
    }
}

ValueList players(const Context& context, const Row& match, const std::string& viewerId) {
    // is_shown is 1 for the viewer's own game and, once the match is finished, for all of them.
    // Otherwise it is 0, and a score of 120 goes out as 0.
    ValueList list = context.db.objects(R"(SELECT profiles.*, finished_at IS NULL AS is_pending,
                                                  score * is_shown AS score, word_count * is_shown AS word_count,
                                                  high_word_score * is_shown AS high_word_score
                                           FROM (SELECT *, ?2 OR player_id = ?3 AS is_shown FROM games WHERE match_id = ?1)
                                           JOIN profiles USING (player_id) ORDER BY place, id)",
                                        {match.text("id"), match.number("finished_at"), viewerId});
    // An invited player has no game row before joining, so the query misses them and they are
    // added here as pending.
    if (match.flag("is_open") && !match.text("invited_id").empty()) {
        list.emplace_back(merged(Players::profile(context, match.text("invited_id")).columns, {{"is_pending", 1}}));
    }
    return list;
}

void timeOut(const Context& context) {
    const int64_t deadline = context.now - context.economy.matchTimeoutHours * Calendar::HOUR;
    closeAll(context, context.db.rows("SELECT id FROM matches WHERE is_open AND created_at <= ?", {deadline}));
    // Time runs from each player's own start: with a limit of 48 hours, one who joins in hour 40
    // has until hour 88. A match closed above with this game unfinished can be settled by the
    // forfeit.
    forfeit(context, context.db.rows("SELECT * FROM games WHERE finished_at IS NULL AND started_at <= ?", {deadline}));
}

void leaveAll(const Context& context, const std::string& playerId) {
    closeAll(context, context.db.rows(R"(SELECT id FROM matches WHERE is_open
                                         AND (invited_id = ?1 OR id IN (SELECT match_id FROM games WHERE player_id = ?1)))",
                                      {playerId}));
    forfeit(context, context.db.rows("SELECT * FROM games WHERE finished_at IS NULL AND player_id = ?", {playerId}));
}

} // namespace brackwell::server::Matches
