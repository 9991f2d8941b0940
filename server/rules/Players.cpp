/*
 * Creates, looks up, describes and removes players. A removed player's row stays in `players` with
 * is_deleted set, because match games and uncollected gifts still point to it. describe gathers
 * what the other rules know into one reply, and remove settles matches and gifts before it deletes
 * the rows they are read from.
 */
#include "rules/Players.h"

#include "core/Calendar.h"
#include "rules/Badges.h"
#include "rules/Balances.h"
#include "rules/Events.h"
#include "rules/Games.h"
#include "rules/Matches.h"
#include "rules/WordGuess.h"

namespace brackwell::server::Players {
namespace {

constexpr size_t ID_LENGTH = 20;

Dictionary describeSignIns(const Context& context, const std::string& playerId) {
    // Starts with empty values, so that these keys are in the reply even when nothing is linked. A
    // link is stored under the name in its provider column.
    Dictionary signIns{{"fbId", ""}, {"appleId", ""}, {"qyLoginName", ""}};
    for (const Row& link : context.db.rows("SELECT * FROM identities WHERE player_id = ?", {playerId})) {
        signIns[link.text("provider")] = link.text("identity");
    }
    if (const auto login = context.db.row("SELECT login_name, email FROM logins WHERE player_id = ?", {playerId})) {
        signIns["qyLoginName"] = login->text("login_name");
        // Left out altogether when the player has no login.
        signIns["loginData"] = login->columns;
    }
    return signIns;
}

ValueList ownedAvatars(const Context& context, const std::string& playerId) {
    ValueList avatars;
    for (const Row& row : context.db.rows("SELECT avatar FROM avatars WHERE player_id = ?", {playerId})) {
        avatars.emplace_back(row.number("avatar"));
    }
    return avatars;
}

} // namespace

std::string create(const Context& context) {
    const std::string playerId = Secrets::randomHex(ID_LENGTH);
    context.db.run("INSERT INTO players (id, ftue_number, created_at) VALUES (?, ?, ?)",
                   {playerId, context.setup.newPlayerFtueNumber, context.now});
    Balances::set(context, playerId, Stat::COINS, context.economy.startingCoins);
    Balances::set(context, playerId, Stat::HINTS, context.economy.startingHints);
    Badges::keepPromises(context, playerId);
    return playerId;
}

// A removed player still has a row, so the flag must be tested. Matches::settleIfOver relies on
// this to send them nothing.
bool exists(const Context& context, const std::string& playerId) {
    return context.db.exists("SELECT 1 FROM players WHERE id = ? AND NOT is_deleted", {playerId});
}

Row profile(const Context& context, const std::string& playerId) {
    // Throws for an id without a profile. Matches asks here for the winner's name even when that
    // player has been removed.
    return context.db.row("SELECT * FROM profiles WHERE player_id = ?", {playerId}).value();
}

Dictionary describe(const Context& context, const std::string& playerId) {
    const Row player = context.db.row("SELECT * FROM players WHERE id = ?", {playerId}).value();
    // The badges come from `profiles`, the rest of the display data from `players`.
    const std::string badges = profile(context, playerId).text("badges");
    // A client that adopts a new player reads the name and badges at the top; otherwise it reads "displayData".
    const Dictionary description{
        {"playerId", playerId},
        {"name", player.text("name")},
        {"badges", badges},
        {"displayData", Dictionary{{"name", player.text("name")},
                                   {"avatar_index", player.number("avatar_index")},
                                   {"xp", player.number("xp")},
                                   {"badges", badges}}},
        {"createDate", Calendar::format(player.number("created_at"))},
        {"ftueNumber", player.number("ftue_number")},
        {"isColorBlind", player.flag("is_color_blind")},
        {"isPurchaser", context.db.exists("SELECT 1 FROM purchases WHERE player_id = ?", {playerId})},
        {"ownedAvatars", ownedAvatars(context, playerId)},
        {"highScores", Games::highScores(context, playerId, playerId)},
        {"wordGuessStats", WordGuess::statsOf(context, playerId).describe()},
        {"lastDailyChallengeDate", WordGuess::lastDailyDate(context, playerId)},
    };
    return merged(merged(description, describeSignIns(context, playerId)), Balances::all(context, playerId));
}

void remove(const Context& context, const std::string& playerId) {
    Database& db = context.db;
    // Comes first: leaveAll may settle matches, and the mark keeps them from sending this player a
    // result or recording a weekly score.
    db.run("UPDATE players SET is_deleted = TRUE, name = '', avatar_index = 0, xp = 0 WHERE id = ?", {playerId});
    Matches::leaveAll(context, playerId);
    // Gifts not yet collected go straight back to the givers' balances, so a gift of 50 adds 50 to
    // its sender. This must come before the inbox is deleted.
    for (const Row& gift :
         db.rows("SELECT * FROM events WHERE player_id = ? AND type = ?", {playerId, EventType::GIFTED_CURRENCY})) {
        Balances::add(context, gift.text("sender_id"), gift.text("currency"), gift.number("amount"));
    }

    // Takes the inbox and what the player sent, except gifts: the player has paid for those, and
    // the friends may still collect them.
    db.run("DELETE FROM events WHERE player_id = ?1 OR (sender_id = ?1 AND type != ?2)",
           {playerId, EventType::GIFTED_CURRENCY});
    // Each statement must take exactly one parameter, the player's id. Games of a match are kept,
    // since the opponents' standings are read from them; only games outside a match go.
    for (const Sql forget : std::initializer_list<Sql>{
             "DELETE FROM answers WHERE player_id = ?",
             "DELETE FROM avatars WHERE player_id = ?",
             "DELETE FROM badges WHERE player_id = ?",
             "DELETE FROM balances WHERE player_id = ?",
             "DELETE FROM friends WHERE ? IN (player_id, friend_id)",
             "DELETE FROM games WHERE player_id = ? AND match_id IS NULL",
             "DELETE FROM identities WHERE player_id = ?",
             "DELETE FROM logins WHERE player_id = ?",
             "DELETE FROM messages WHERE ? IN (from_player_id, to_player_id)",
             "DELETE FROM raffle_entries WHERE player_id = ?",
             "DELETE FROM weekly_scores WHERE player_id = ?",
             "DELETE FROM word_guess_games WHERE player_id = ?",
         }) {
        db.run(forget, {playerId});
    }
}

} // namespace brackwell::server::Players
