/*
 * Derives a player's word-guess record from the rows of word_guess_games at each call, so there
 * are no stored totals to keep in step. statsOf replays the finished games in order, and describe
 * turns the result into a reply.
 */
#include "rules/WordGuess.h"

#include "core/Calendar.h"

namespace brackwell::server::WordGuess {

Dictionary Stats::describe() const {
    Dictionary stats{{"winsByGuesses", ValueList(winsByGuesses.begin(), winsByGuesses.end())},
                     {"streak", Dictionary{{"w", winStreak}, {"l", lossStreak}}}};
    // Without a win there is no date to give, so the member is left out.
    if (longestWinStreak > 0) {
        stats["longestWinStreak"] = Dictionary{{"w", longestWinStreak}, {"date", Calendar::format(longestWinStreakAt)}};
    }
    return stats;
}

Stats statsOf(const Context& context, const std::string& playerId) {
    Stats stats;
    // The streaks depend on this order; rowid separates games that finished within the same
    // second.
    for (const Row& game : context.db.rows(R"(SELECT tries, finished_at FROM word_guess_games
                                              WHERE player_id = ? AND finished_at IS NOT NULL ORDER BY finished_at, rowid)",
                                           {playerId})) {
        const int64_t tries = game.number("tries");
        // Tries of 0, a loss, land in the first slot. Tries of 3, 4, 0, 2 give the counts 1, 0, 1,
        // 1, 1, 0, 0, a current win streak of 1 and a longest of 2. A number above MAX_GUESSES
        // makes at() throw.
        ++stats.winsByGuesses.at(tries);
        stats.winStreak = tries > 0 ? stats.winStreak + 1 : 0;
        stats.lossStreak = tries > 0 ? 0 : stats.lossStreak + 1;
        // Strictly greater, so a later streak of equal length doesn't replace the earlier date.
        if (stats.winStreak > stats.longestWinStreak) {
            stats.longestWinStreak = stats.winStreak;
            stats.longestWinStreakAt = game.number("finished_at");
        }
    }
    return stats;
}

std::string lastDailyDate(const Context& context, const std::string& playerId) {
    return context.db.text(
        "SELECT client_date FROM word_guess_games WHERE player_id = ? AND spends_date AND finished_at IS NOT NULL "
        "ORDER BY rowid DESC LIMIT 1",
        {playerId});
}

ValueList history(const Context& context, const std::string& playerId) {
    // An unfinished game has a NULL finished_at, which fails the comparison and so stays out.
    return context.db.objects(R"(SELECT id, ?1 AS game_type, client_date, 'coins' AS currency, wager, prize, game_data,
                                        datetime(finished_at, 'unixepoch') AS timestamp,
                                        datetime(finished_at, 'unixepoch') AS match_finished_timestamp
                                 FROM word_guess_games WHERE player_id = ?2 AND finished_at >= ?3
                                 ORDER BY finished_at DESC, rowid DESC)",
                              {GAME_TYPE, playerId, context.now - context.economy.gameHistoryDays * Calendar::DAY});
}

} // namespace brackwell::server::WordGuess
