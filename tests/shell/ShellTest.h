// The fixture of the shell's scenario tests, which mostly ask what reached the server and what the player then sees.
#pragma once

#include "support/ScenarioTest.h"

namespace brackwell {

class ShellTest : public ScenarioTest {
protected:
    std::vector<JSON> requests(const std::string& command) {
        return server().control("requests", {{"command", command}}).getJsonArray("requests");
    }

    void spoil(const std::string& command, const std::string& kind, int times = 1) {
        server().control("fault", {{"command", command}, {"kind", kind}, {"times", times}});
    }

    // On the server alone. Gives the match's id.
    std::string joinMatch(const std::string& playerId) {
        const Dictionary call{{"playerId", playerId},   {"command", "joinMatch"}, {"gameType", "0"},
                              {"playerCountTier", "1"}, {"wagerTier", "1"},       {"currency", "coins"}};
        return server().control("call", call).getValue("reply.response.game_match_id", "");
    }

    bool isAtMenu() { return shows("PLAY") && shows("Leaderboard"); }

    // Reads Pipkin's page, and turns it.
    void readPage(const std::string& expected) {
        settle();
        EXPECT_TRUE(shows(expected)) << expected;
        wait(1);
        choose("text:" + expected);
    }
};

} // namespace brackwell
