#include "game/Game.h"
#include "online/api/APIManager.h"
#include "online/player/PlayerData.h"
#include "support/ShellTest.h"
#include "wordguess/WordGuess.h"

namespace brackwell {
namespace {

using testing::SizeIs;

// The server carries out a command that changes what the player owns, and its answer is lost on the way back. Whatever
// the player does next, the player ends with what the server did, paid for once, and the top bar agrees with the
// server.
class LostAnswersTest : public ShellTest {
protected:
    static constexpr std::int64_t START_COINS = 10000;
    static constexpr std::int64_t WAGER = 1000;

    void loseEveryAnswerTo(const char* command) {
        spoil(command, "lost", 1 + APIManager::MAX_RESENDS);
        allowWarning(command);
    }

    void askForMatch() {
        choose("text:PLAY");
        choose("node:Word Count");
        choose("node:Random Opponent");
    }

    void expectCoins(std::int64_t coins) {
        EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), coins);
        EXPECT_EQ(playerOnServer(PlayerData::playerId).getValue("coins", std::int64_t{0}), coins);
    }

    void expectOneMatch() {
        EXPECT_THAT(server().control("query", {{"sql", "SELECT * FROM games"}}).getJsonArray("rows"), SizeIs(1));
    }
};

TEST_F(LostAnswersTest, AMatchWhoseAnswerWasLostOnceStartsAtOnce) {
    launchToMenu();
    spoil("joinMatch", "lost");
    allowWarning("joinMatch");
    askForMatch();
    ASSERT_TRUE(Game::isInProgress);
    expectCoins(START_COINS - WAGER);
    expectOneMatch();
}

TEST_F(LostAnswersTest, AMatchWhoseAnswersWereAllLostIsToldThenPlayedWhenAskedForAgain) {
    launchToMenu();
    loseEveryAnswerTo("joinMatch");
    askForMatch();
    EXPECT_TRUE(shows("Failed to join match.\nUnexpected error."));
    choose("text:OK");
    expectCoins(START_COINS - WAGER);

    askForMatch();
    ASSERT_TRUE(Game::isInProgress);
    expectCoins(START_COINS - WAGER);
    expectOneMatch();
}

TEST_F(LostAnswersTest, AMatchWhoseAnswersWereAllLostBeforeAKillIsPlayedAfterTheRestart) {
    signUp();
    loseEveryAnswerTo("joinMatch");
    DriverProcess& earlier = launchProcess("main");
    earlier.choose("text:PLAY");
    earlier.choose("node:Word Count");
    earlier.choose("node:Random Opponent");
    ASSERT_TRUE(earlier.shows("Failed to join match."));
    earlier.kill();

    launch();
    settle();
    expectCoins(START_COINS - WAGER);
    askForMatch();
    ASSERT_TRUE(Game::isInProgress);
    expectCoins(START_COINS - WAGER);
    expectOneMatch();
}

TEST_F(LostAnswersTest, AFreeWordGuessWhoseAnswersWereAllLostIsStillFreeAndStartsWhenAskedForAgain) {
    launchToMenu();
    loseEveryAnswerTo("startBonusGame");
    choose("text:Word Guess Challenge");
    choose("node:Start Button");
    EXPECT_TRUE(shows("Failed to start game."));
    choose("text:OK");
    EXPECT_TRUE(WordGuess::isDailyBonusAvailable());

    choose("text:Word Guess Challenge");
    choose("node:Start Button");
    ASSERT_TRUE(WordGuess::isInProgress);
    expectCoins(START_COINS);
    EXPECT_THAT(server().control("query", {{"sql", "SELECT * FROM word_guess_games"}}).getJsonArray("rows"), SizeIs(1));
}

} // namespace
} // namespace brackwell
