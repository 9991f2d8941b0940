#include "game/Game.h"
#include "game/flow/SavedGame.h"
#include "online/api/APIManager.h"
#include "online/api/UnsettledCalls.h"
#include "online/player/PlayerData.h"
#include "social/inbox/InboxData.h"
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

    // In a run of the app that is then killed, the player asks for a game and is told that it failed. The next run has
    // started up when this ends.
    void restartAfterLosingEveryAnswer(const char* command, const char* failure,
                                       const std::function<void(DriverOperations&)>& askForGame) {
        loseEveryAnswerTo(command);
        restartAfter(failure, askForGame);
    }
    void restartAfter(const char* failure, const std::function<void(DriverOperations&)>& askForGame) {
        DriverProcess& earlier = launchProcess("main");
        askForGame(earlier);
        ASSERT_TRUE(earlier.shows(failure));
        restartAfterKilling(earlier);
    }
    void restartAfterKilling(DriverProcess& earlier) {
        earlier.kill();
        launch();
        settle();
    }

    // Abandons the match, and waits until the server has its result.
    void playToTheEnd() {
        choose("node:Menu Button");
        choose("text:Abandon Game");
        choose("text:Yes");
        choose("text:Continue");
        ASSERT_TRUE(harness().stepUntil([&] { return !pref("unreported_results"); }));
        settle();
        EXPECT_FALSE(Game::isInProgress);
    }

    void expectOneWordGuess() {
        EXPECT_THAT(server().control("query", {{"sql", "SELECT * FROM word_guess_games"}}).getJsonArray("rows"),
                    SizeIs(1));
    }

    void expectOneMatch() {
        EXPECT_THAT(server().control("query", {{"sql", "SELECT * FROM games"}}).getJsonArray("rows"), SizeIs(1));
    }

    // The match that the server opened goes on, paid for once.
    void expectTheMatchGoesOn() {
        ASSERT_TRUE(Game::isInProgress);
        expectCoins(START_COINS - WAGER);
        expectOneMatch();
    }
};

TEST_F(LostAnswersTest, AMatchWhoseAnswerWasLostOnceStartsAtOnce) {
    launchToMenu();
    spoil("joinMatch", "lost");
    allowWarning("joinMatch");
    askForMatch();
    ASSERT_NO_FATAL_FAILURE(expectTheMatchGoesOn());
}

TEST_F(LostAnswersTest, AMatchWhoseAnswersWereAllLostIsToldThenStartsOnceTheAlertIsGone) {
    launchToMenu();
    loseEveryAnswerTo("joinMatch");
    askForMatch();
    EXPECT_TRUE(shows("Failed to join match.\nUnexpected error."));
    choose("text:OK");
    ASSERT_NO_FATAL_FAILURE(expectTheMatchGoesOn());
}

TEST_F(LostAnswersTest, AMatchWhoseAnswersWereAllLostBeforeAKillStartsAfterTheRestartAndIsPlayedToItsEnd) {
    signUp();
    restartAfterLosingEveryAnswer("joinMatch", "Failed to join match.", [](DriverOperations& app) {
        app.choose("text:PLAY");
        app.choose("node:Word Count");
        app.choose("node:Random Opponent");
    });
    ASSERT_NO_FATAL_FAILURE(expectTheMatchGoesOn());
    playToTheEnd();
    expectCoins(START_COINS - WAGER);
    expectOneMatch();
}

// The app is killed in the pause before it would have sent the request again, so nobody has told the player anything.
TEST_F(LostAnswersTest, AMatchWhoseAnswerWasLostJustBeforeAKillStartsAfterTheRestart) {
    signUp();
    spoil("joinMatch", "lost");
    allowWarning("joinMatch");
    DriverProcess& earlier = launchProcess("main");
    earlier.choose("text:PLAY");
    earlier.choose("node:Word Count");
    earlier.tap("node:Random Opponent");
    // Frame by frame, until the server has carried it out.
    for (int frame = 0; frame < 120 && requests("joinMatch").empty(); ++frame) {
        earlier.run({"wait", "0.017"});
    }
    ASSERT_THAT(requests("joinMatch"), SizeIs(1));
    restartAfterKilling(earlier);
    ASSERT_NO_FATAL_FAILURE(expectTheMatchGoesOn());
}

// The answer came, and the app is killed while the game is being set up, before it has a snapshot of its own.
TEST_F(LostAnswersTest, AMatchWhoseAnswerCameJustBeforeAKillStartsAfterTheRestart) {
    signUp();
    DriverProcess& earlier = launchProcess("main");
    earlier.choose("text:PLAY");
    earlier.choose("node:Word Count");
    earlier.tap("node:Random Opponent");
    bool isSettingUp = false;
    for (int frame = 0; frame < 300 && !isSettingUp && !earlier.pref(SavedGame::PREFERENCE); ++frame) {
        earlier.run({"wait", "0.017"});
        isSettingUp = earlier.run({"state"}).hasKey("board") && !earlier.pref(SavedGame::PREFERENCE);
    }
    ASSERT_TRUE(isSettingUp);
    restartAfterKilling(earlier);
    ASSERT_NO_FATAL_FAILURE(expectTheMatchGoesOn());
    playToTheEnd();
    EXPECT_EQ(pref(UnsettledCalls::PREFERENCE), std::nullopt);
}

TEST_F(LostAnswersTest, AChallengeAcceptedWhoseAnswersWereAllLostBeforeAKillStartsAfterTheRestart) {
    const std::string me = signUp();
    const std::string ada = makePlayer({{"name", "Ada"}, {"friendOf", me}});
    callAs(
        ada, "joinMatch",
        {{"gameType", 1}, {"wagerTier", 1}, {"playerCountTier", 1}, {"challengePlayerId", me}, {"currency", "coins"}});
    restartAfterLosingEveryAnswer("acknowledgeInvitation", "Failed to reach the server.", [](DriverOperations& app) {
        app.choose("node:Inbox Button");
        app.choose("node:Accept Challenge");
    });
    ASSERT_TRUE(Game::isInProgress);
    expectCoins(START_COINS - WAGER);
    EXPECT_EQ(InboxData::inboxMessageCount(), 0);
    playToTheEnd();
    expectCoins(START_COINS - WAGER);
}

TEST_F(LostAnswersTest, AFreeWordGuessWhoseAnswersWereAllLostIsStillFreeAndStartsOnceTheAlertIsGone) {
    launchToMenu();
    loseEveryAnswerTo("startBonusGame");
    choose("text:Word Guess Challenge");
    choose("node:Start Button");
    EXPECT_TRUE(shows("Failed to start game."));
    choose("text:OK");
    ASSERT_TRUE(WordGuess::isInProgress);
    expectCoins(START_COINS);
    expectOneWordGuess();
}

TEST_F(LostAnswersTest, AWageredWordGuessWhoseAnswersWereAllLostBeforeAKillStartsAfterTheRestartAndPaysItsPrize) {
    server().control("configure", {{"wordGuessAnswer", "QUILL"}});
    const std::string me = signUp();
    // The free game of the day is played first, so the next is for a wager.
    std::int64_t coins = 0;
    restartAfter("Failed to start game.", [&](DriverOperations& app) {
        app.choose("text:Word Guess Challenge");
        app.choose("node:Start Button");
        app.run({"guess", "QUILL"});
        app.settle();
        app.choose("node:Collect Grant");
        app.settle();
        coins = playerOnServer(me).getValue("coins", std::int64_t{0});
        loseEveryAnswerTo("startBonusGame");
        app.choose("node:Play Again Button");
    });
    ASSERT_TRUE(WordGuess::isInProgress);
    expectCoins(coins - WAGER);
    run({"guess", "QUILL"});
    settle();
    choose("node:Collect Grant");
    ASSERT_TRUE(harness().stepUntil([&] { return !pref("unreported_results"); }));
    settle();
    EXPECT_GT(PlayerData::getBalance(PlayerStat::coins), coins - WAGER);
    expectCoins(PlayerData::getBalance(PlayerStat::coins));
    EXPECT_THAT(server().control("query", {{"sql", "SELECT * FROM word_guess_games"}}).getJsonArray("rows"), SizeIs(2));
    EXPECT_EQ(pref(UnsettledCalls::PREFERENCE), std::nullopt);
}

} // namespace
} // namespace brackwell
