// The fixture of the word guess's scenario tests. Every game that its server starts has the answer QUILL.
#pragma once

#include "online/player/PlayerData.h"
#include "shell/Main.h"
#include "support/ShellTest.h"
#include "wordguess/WordGuess.h"

namespace brackwell {

class WordGuessTest : public ShellTest {
protected:
    void SetUp() override { server().control("configure", {{"wordGuessAnswer", "QUILL"}}); }

    static void start(DriverOperations& app) {
        app.choose("text:Word Guess Challenge");
        app.choose("node:Start Button");
    }
    void start() { start(*this); }

    void press(const std::string& letters) {
        for (const char letter : letters) {
            tap(std::string("node:Key ") + letter);
        }
    }

    void guess(const Words& words) {
        for (const std::string& word : words) {
            run({"guess", word});
            settle();
        }
    }

    Words rows() { return state().getStringArray("rows"); }
    Words marks() { return state().getStringArray("marks"); }
    void collectPrize() { choose("node:Collect Grant"); }

    // Abandoned on the server, which pays 100 coins. The app then fetches its data again.
    void spendFreeGame() {
        playWordGuessAs(PlayerData::playerId, WordGuess::dailyBonusClientDate(), {"BUILD"}, 0);
        Main::refreshGame();
        settle();
    }

    void expectOnBothSides(std::int64_t coins, const std::vector<int>& winsByGuesses) {
        const JSON player = playerOnServer(PlayerData::playerId);
        EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), coins);
        EXPECT_EQ(player.getValue("coins", std::int64_t{-1}), coins);
        EXPECT_EQ(PlayerData::wordGuessStats.getIntArray("winsByGuesses"), winsByGuesses);
        EXPECT_EQ(player.getIntArray("wordGuessStats.winsByGuesses"), winsByGuesses);
    }
};

} // namespace brackwell
