// The fixture for scenario tests that pass through the main menu.
#pragma once

#include "support/ScenarioTest.h"

namespace brackwell {

class ShellTest : public ScenarioTest {
protected:
    // On the server alone. Gives the match's id.
    std::string joinMatch(const std::string& playerId) { return joinMatchAs(playerId).getValue("game_match_id", ""); }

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
