// The developer panel's commands, for players with the beta-tester badge.
#include "commands/Command.h"
#include "rules/Badges.h"
#include "rules/Balances.h"

namespace brackwell::server {
namespace {

constexpr int64_t MAX_GRANT = 1'000'000;
constexpr int64_t MAX_PLAYER_IDS = 50;

// Each command here calls this before it reads or changes anything else.
void requireTester(const Call& call, const std::string& playerId) {
    if (!Badges::owns(call, playerId, Badge::BETA_TESTER)) {
        throw BadRequest("Only beta testers may use this command.");
    }
}

Dictionary addCurrency(const Call& call) {
    requireTester(call, call.playerId);
    const std::string currency = call.args.text("currency");
    // Balances also holds stats such as the books placed and the library subject, so a name from
    // the request may not pick just any of them.
    if (currency != Stat::COINS && currency != Stat::HINTS && currency != Stat::BOOKS) {
        throw BadRequest("\"currency\" must be \"coins\", \"hints\" or \"books\".");
    }
    Balances::add(call, call.playerId, currency, call.args.number("amount", 1, MAX_GRANT));
    return Balances::report(call, call.playerId, currency);
}

Dictionary resetDailyBonus(const Call& call) {
    requireTester(call, call.playerId);
    // Clears the mark on all of the player's games, not just the latest, and leaves the games
    // themselves in place.
    call.db.run("UPDATE word_guess_games SET spends_date = FALSE WHERE player_id = ?", {call.playerId});
    return {};
}

// Here "playerId" holds the text to search for, so the tester who asks is named by "requesterId".
Dictionary getPlayerIds(const Call& call) {
    requireTester(call, call.args.optionalText("requesterId"));
    ValueList ids;
    // instr takes the text literally, where LIKE would treat % and _ as wildcards. An empty text
    // matches every id, and so lists the newest players.
    for (const Row& player : call.db.rows(
             "SELECT id FROM players WHERE NOT is_deleted AND instr(id, ?) > 0 ORDER BY created_at DESC, id LIMIT ?",
             {call.args.optionalText("playerId"), MAX_PLAYER_IDS})) {
        ids.emplace_back(player.text("id"));
    }
    return {{"playerIds", std::move(ids)}};
}

} // namespace

// For getPlayerIds, a fragment of an id names no player, so the caller must be ANYONE. A whole id
// does name one, and respond() takes that player for the caller: withholding the news keeps their
// events and messages out of the tester's reply.
Commands developerCommands() {
    return {
        {"addCurrency", addCurrency, Effect::CHANGES},
        {"resetDailyBonus", resetDailyBonus, Effect::CHANGES},
        {"getPlayerIds", getPlayerIds, Effect::READS, Caller::ANYONE, News::WITHHELD},
    };
}

} // namespace brackwell::server
