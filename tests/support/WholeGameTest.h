// The fixture for tests that follow a word-block game from the menu to its end and beyond.
#pragma once

#include "bot/BoardTactics.h"
#include "bot/Bot.h"
#include "bot/GameRecord.h"
#include "game/Game.h"
#include "game/board/BlockGrid.h"
#include "game/flow/SavedGame.h"
#include "online/player/PlayerData.h"
#include "support/ShellTest.h"

namespace brackwell {

class WholeGameTest : public ShellTest {
protected:
    static Game& game() { return *Game::instance; }

    static void start(DriverOperations& app, const std::string& type, const std::string& seed = "whole game") {
        app.settle();
        app.run({"start", type, seed});
        app.settle();
    }
    void start(const std::string& type, const std::string& seed = "whole game") { start(*this, type, seed); }

    using ShellTest::joinMatch;
    // A word-count match against whoever else joins.
    static void joinMatch(DriverOperations& app) {
        app.choose("text:Play");
        app.choose("text:Word Count");
        app.choose("node:Random Opponent");
    }

    static void abandon(DriverOperations& app) {
        app.choose("node:Menu Button");
        app.choose("text:Abandon Game");
        app.choose("text:Yes");
    }

    // Does not wait for what follows.
    void dragAMatchingSwap() {
        const BoardTactics::Swap swap = BoardTactics::findSwaps(*game().grid).at(0);
        drag(BoardTactics::targetOf(swap.from), BoardTactics::targetOf(swap.to));
    }
};

} // namespace brackwell
