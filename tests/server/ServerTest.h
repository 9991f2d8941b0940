// The real API on an empty database, without the network, with its clock stopped on a Wednesday and two players.
#pragma once

#include "core/Calendar.h"
#include "platform/TemporaryFolder.h"
#include "testing/TestControl.h"

#include <gmock/gmock.h>

namespace brackwell::server {

class ServerTest : public testing::Test {
protected:
    static constexpr int64_t WEDNESDAY_NOON = 1709726400;
    static constexpr int64_t START_COINS = 10000;
    static constexpr int64_t WAGER = 1000;
    static constexpr const char* SALT = "a salt for tests";

    ServerTest();

    std::string makePlayer(const Dictionary& traits = {});
    void befriend(const std::string& one, const std::string& other);
    // Fails the test unless the control works.
    JSON order(std::string_view name, const Dictionary& members);

    // Each of these three fails the test when the reply is of another kind. They give the response, or the error.
    JSON ok(const std::string& player, std::string_view command, const Dictionary& arguments = {});
    JSON refused(const std::string& player, std::string_view command, const Dictionary& arguments = {});
    std::string error(const std::string& player, std::string_view command, const Dictionary& arguments = {});

    JSON describe(const std::string& player) { return ok(player, "startup").getJSON("player"); }
    int64_t balance(const std::string& player, std::string_view stat = "coins");
    // In balances, in inboxes and at stake.
    int64_t coinsInTheWorld();

    std::vector<JSON> events(const std::string& player, std::string_view type);
    // The player's one event of that type.
    JSON event(const std::string& player, std::string_view type);
    Dictionary idOf(const JSON& event) { return {{"eventId", event.getValue("id", "")}}; }
    std::vector<int> waitingBadges(const std::string& player);

    // The arguments of "joinMatch" for two players and the lowest wager.
    static Dictionary terms(int gameType = 0, const Dictionary& more = {});
    std::string join(const std::string& player, const Dictionary& arguments = terms());
    JSON finish(const std::string& player, const std::string& matchId, int score,
                const std::vector<std::string>& words = {"CAT"});
    void playMatch(const std::string& one, int score, const std::string& other, int otherScore, int gameType = 0);

    TemporaryFolder folder;
    server::Setup setup = server::Setup::load(folder.path());
    Database db{":memory:", false};
    Api api{db, setup, SALT};
    TestControl control{api, db, setup};
    std::string ann;
    std::string bob;
};

} // namespace brackwell::server
