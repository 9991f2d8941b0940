/*
 * Implements the fixture shared by the server tests: a server whose clock stands still, with two
 * players, ann and bob. ok, refused and error send a player's command through control.call and
 * check which of three outcomes it had, order sends the test's own instructions, and many of the
 * other helpers are shortcuts built on these. Their checks are EXPECTs, so a helper that fails
 * still returns and the test goes on.
 */
#include "ServerTest.h"

namespace brackwell::server {

ServerTest::ServerTest() {
    setup.stoppedClock = WEDNESDAY_NOON;
    setup.hashCost = Secrets::HashCost::CHEAP_FOR_TESTS;
    setup.economy.startingCoins = START_COINS;
    setup.economy.wagerTiers = {WAGER, 5 * WAGER};
    setup.economy.earlyAdopters = 0;
    // The players come last, because they are created with the economy set above.
    ann = makePlayer({{"name", "Ann"}});
    bob = makePlayer({{"name", "Bob"}});
}

std::string ServerTest::makePlayer(const Dictionary& traits) {
    return order("makePlayer", traits).getValue("playerId", "");
}

void ServerTest::befriend(const std::string& one, const std::string& other) {
    order("makeFriends", {{"playerId", one}, {"friendId", other}});
}

JSON ServerTest::order(std::string_view name, const Dictionary& members) {
    const JSON line(JSON::createJsonString(merged(members, {{"control", name}})));
    const JSON answer(JSON::createJsonString(control.handle(line)));
    EXPECT_TRUE(answer.getValue("ok", false)) << answer.ToString();
    return answer;
}

JSON ServerTest::ok(const std::string& player, std::string_view command, const Dictionary& arguments) {
    const JSON reply = control.call(player, command, arguments);
    EXPECT_TRUE(reply.hasKey("response") && !reply.hasKey("response.failedReason")) << command << reply.ToString();
    return reply.getJSON("response");
}

JSON ServerTest::refused(const std::string& player, std::string_view command, const Dictionary& arguments) {
    const JSON reply = control.call(player, command, arguments);
    EXPECT_TRUE(reply.hasKey("response.failedReason")) << command << reply.ToString();
    return reply.getJSON("response");
}

std::string ServerTest::error(const std::string& player, std::string_view command, const Dictionary& arguments) {
    const JSON reply = control.call(player, command, arguments);
    const std::string text = reply.getValue("error", "");
    // A text that begins with "The server failed" stands for a breakdown rather than a refusal
    // with a reason, so it does not count.
    EXPECT_TRUE(!text.empty() && !text.starts_with("The server failed")) << command << reply.ToString();
    return text;
}

int64_t ServerTest::balance(const std::string& player, std::string_view stat) {
    return describe(player).getValue(stat, -1);
}

// Coins are in one of three places: a balance, an uncollected event or the wager of an unfinished
// match. Invitations and currency requests name an amount without holding it, so counting them
// would invent coins. Wagers of finished matches are left out, as they have become prizes in
// events: a join moves 1000 from balances to games, and the result moves it on.
int64_t ServerTest::coinsInTheWorld() {
    return db.number("SELECT sum(amount) FROM balances WHERE stat = 'coins'") +
           db.number("SELECT sum(amount) FROM events WHERE currency = 'coins' "
                     "AND type NOT IN ('invitation', 'currency_request')") +
           db.number("SELECT sum(wager) FROM games JOIN matches m ON m.id = match_id WHERE m.finished_at IS NULL");
}

// Looking does not use an event up: it waits until it is acknowledged, so tests may read it
// repeatedly.
std::vector<JSON> ServerTest::events(const std::string& player, std::string_view type) {
    std::vector<JSON> found = ok(player, "checkEvents").getJsonArray("events");
    std::erase_if(found, [&](const JSON& event) { return event.getValue("type", "") != type; });
    return found;
}

JSON ServerTest::event(const std::string& player, std::string_view type) {
    const std::vector<JSON> found = events(player, type);
    EXPECT_EQ(found.size(), 1u) << type;
    return found.empty() ? JSON() : found.front();
}

std::vector<int> ServerTest::waitingBadges(const std::string& player) {
    std::vector<int> badges;
    for (const JSON& event : events(player, "badge_received")) {
        badges.push_back(event.getValue("data.badgeId", -1));
    }
    return badges;
}

Dictionary ServerTest::terms(int gameType, const Dictionary& more) {
    return merged(
        {{"gameType", std::to_string(gameType)}, {"playerCountTier", "1"}, {"wagerTier", "1"}, {"currency", "coins"}},
        more);
}

std::string ServerTest::join(const std::string& player, const Dictionary& arguments) {
    return ok(player, "joinMatch", arguments).getValue("game_match_id", "");
}

// The matchId doubles as retryId, so a second finish for the same player and match is a repeat of
// the first, whatever its score.
JSON ServerTest::finish(const std::string& player, const std::string& matchId, int score,
                        const std::vector<std::string>& words) {
    ValueList wordsData;
    for (const std::string& word : words) {
        wordsData.emplace_back(Dictionary{{"word", word}, {"score", 12}, {"multiplier", "1.50"}});
    }
    return ok(player, "finishGame",
              {{"matchId", matchId},
               {"retryId", matchId},
               {"score", std::to_string(score)},
               {"wordsData", wordsData},
               {"replayZip", "replay of " + player}});
}

// One finishes before the other joins, so they meet only if no other open match with these terms
// is waiting.
void ServerTest::playMatch(const std::string& one, int score, const std::string& other, int otherScore, int gameType) {
    finish(one, join(one, terms(gameType)), score);
    finish(other, join(other, terms(gameType)), otherScore);
}

} // namespace brackwell::server
