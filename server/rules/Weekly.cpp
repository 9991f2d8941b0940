/*
 * Adds up scores and raffle tickets under the current week, and turns weeks that have passed into
 * prizes and badges. Both recording functions go through openThisWeek, because their rows refer to
 * a row in weeks. closePastWeeks later finds the weeks through those same rows, so a week in which
 * nothing was recorded is never closed or paid.
 */
#include "rules/Weekly.h"

#include "core/Calendar.h"
#include "rules/Badges.h"
#include "rules/Balances.h"
#include "rules/Events.h"
#include "rules/Games.h"

namespace brackwell::server::Weekly {
namespace {

// OR IGNORE leaves an existing row as it is, including its is_closed mark.
int64_t openThisWeek(const Context& context) {
    const int64_t week = Calendar::weekOf(context.now);
    context.db.run("INSERT OR IGNORE INTO weeks (week) VALUES (?)", {week});
    return week;
}

void sendPrize(const Context& context, const std::string& playerId, std::string_view type, Dictionary data) {
    Events::send(context, playerId,
                 {.type = type,
                  .currency = std::string(Stat::COINS),
                  .amount = context.economy.leaderboardPrize,
                  .data = std::move(data)});
}

// rank() gives equal scores the same rank, so everyone who ties for first gets the full prize. A
// player who leads both boards of a game type is paid for each.
void payLeaders(const Context& context, int64_t week) {
    for (const Row& leader : context.db.rows("SELECT * FROM weekly_ranks WHERE week = ? AND rank = 1", {week})) {
        const std::string playerId = leader.text("player_id");
        sendPrize(context, playerId, EventType::LEADERBOARD_PRIZE,
                  {{"game_type", leader.number("game_type")}, {"type", leader.text("leaderboard_type")}});
        Badges::award(context, playerId, Badge::FIRST_LEADERBOARD_WINNER + leader.number("game_type"));
    }
}

void drawRaffle(const Context& context, int64_t week, int64_t type) {
    // Without entries the sum is NULL, which reads as 0. Returning then also keeps randomBelow
    // from being asked for a number below 0.
    const int64_t total =
        context.db.number("SELECT sum(entries) FROM raffle_entries WHERE week = ? AND type = ?", {week, type});
    if (total == 0) {
        return;
    }
    // Each player holds a run of tickets that ends at their running sum. With entries of 3 and 2
    // the last tickets are 3 and 5, so draws 0 to 2 pick the first player and 3 to 4 the second.
    const std::string winnerId = context.db.text(
        R"(SELECT player_id FROM (SELECT player_id, sum(entries) OVER (ORDER BY player_id) AS last_ticket
                                                  FROM raffle_entries WHERE week = ? AND type = ?)
                           WHERE last_ticket > ? ORDER BY last_ticket LIMIT 1)",
        {week, type, int64_t{Secrets::randomBelow(static_cast<uint32_t>(total))}});
    context.db.run("UPDATE raffle_entries SET total_entries = ? WHERE week = ? AND type = ? AND player_id = ?",
                   {total, week, type, winnerId});
    sendPrize(context, winnerId, EventType::RAFFLE_PRIZE, {{"type", type}});
    Badges::award(context, winnerId, Badge::FIRST_RAFFLE_WINNER + type);
}

} // namespace

void recordScore(const Context& context, const std::string& playerId, int64_t gameType, int64_t score) {
    if (score == 0) {
        return;
    }
    // The first score of the week fills both columns. After that a race keeps its lowest time
    // (41250 then 44820 stays 41250) and other games their highest score.
    context.db.run(R"(INSERT INTO weekly_scores VALUES (?1, ?2, ?3, ?4, ?4) ON CONFLICT DO UPDATE
                      SET high_score = iif(?5, min(high_score, ?4), max(high_score, ?4)), total_score = total_score + ?4)",
                   {openThisWeek(context), playerId, gameType, score, int64_t{gameType == GameType::PROGRESSIVE_RACE}});
}

void addTickets(const Context& context, const std::string& playerId, int64_t raffleType, int64_t count) {
    if (count == 0) {
        return;
    }
    context.db.run(R"(INSERT INTO raffle_entries (week, player_id, type, entries) VALUES (?1, ?2, ?3, ?4)
                      ON CONFLICT DO UPDATE SET entries = entries + ?4)",
                   {openThisWeek(context), playerId, raffleType, count});
}

void closePastWeeks(const Context& context) {
    // Marking and selecting in one statement means that a second call finds nothing left to pay.
    // No transaction is opened here, so the marks and the prizes are undone together only if the
    // caller runs this inside one.
    for (const Row& closed :
         context.db.rows("UPDATE weeks SET is_closed = TRUE WHERE week < ? AND NOT is_closed RETURNING week",
                         {Calendar::weekOf(context.now)})) {
        const int64_t week = closed.number("week");
        payLeaders(context, week);
        drawRaffle(context, week, RaffleType::EIGHT_LETTER_WORDS);
        drawRaffle(context, week, RaffleType::MULTIPLAYER_GAMES_FINISHED);
    }
}

} // namespace brackwell::server::Weekly
