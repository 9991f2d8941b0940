// Whole matches between real clients, through the real server.
#include "support/WholeGameTest.h"

namespace brackwell {
namespace {

using testing::SizeIs;

// The wager is taken from both players, so a match ends at 9,000 coins for the loser. The winner
// goes from 9,000 to 11,000 once the prize of both wagers is collected.
constexpr int STARTING_COINS = 10000;
constexpr int WAGER = 1000;

class MatchTest : public WholeGameTest {
protected:
    void SetUp() override { server().control("configure", {{"matchSeed", "match"}}); }

    // The fallback of -1 keeps a missing value from passing for a balance of zero.
    int coinsOf(const std::string& playerId) { return playerOnServer(playerId).getValue("coins", -1); }

    std::vector<JSON> finishedGames() {
        return server().control("query", {{"sql", "SELECT score FROM games WHERE finished_at"}}).getJsonArray("rows");
    }
};

TEST_F(MatchTest, TwoPlayersGetTheSameBoardAndTheWinnerCollectsBothWagers) {
    launchToMenu();
    const std::string rivalId = signUp("rival");
    DriverProcess& rival = launchProcess("rival");
    rival.settle();
    joinMatch(*this);
    joinMatch(rival);
    // This client runs inside the test process, so its position is read directly, while the rival
    // is a separate process and has to be asked by command.
    EXPECT_EQ(rival.run({"position"}).getStringArray("lines"), GameRecord::position());

    rival.run({"bot", "plain", "1"});
    abandon(rival);
    rival.choose("text:Continue");
    Bot bot(*this, Bot::Style::PLAIN);
    bot.play();
    bot.leave();
    EXPECT_THAT(finishedGames(), SizeIs(2));
    EXPECT_EQ(coinsOf(PlayerData::playerId), STARTING_COINS - WAGER) << "the prize waits in the inbox";

    readPage("new personal best");
    choose("node:Inbox Button");
    choose("node:Collect Result");
    EXPECT_EQ(coinsOf(PlayerData::playerId), STARTING_COINS + WAGER);
    EXPECT_EQ(coinsOf(rivalId), STARTING_COINS - WAGER);
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), STARTING_COINS + WAGER);
    waitFor("text:11,000");
    EXPECT_TRUE(rival.shows("9,000"));
}

TEST_F(MatchTest, AResultFinishedWhileTheServerIsDownArrivesOnceAfterACrash) {
    signUp();
    DriverProcess& firstRun = launchProcess("main");
    start(firstRun, "word_count");
    server().stop();
    firstRun.run({"bot", "plain", "1"});
    // The score has to be read before the process is killed, because it is what the server's
    // record and the payout are compared with later.
    const int score = firstRun.state().getValue("score", 0);
    abandon(firstRun);
    ASSERT_TRUE(firstRun.shows("Game Over"));
    firstRun.kill();

    // The first answer is lost as well, so the server hears of the game twice.
    server().start();
    spoil("finishGame", "lost");
    allowWarning("500");
    launch();
    ASSERT_TRUE(harness().stepUntil([&] { return !pref("unreported_results"); }));
    // The extra wait gives a third report time to show up in the request count. Two requests but
    // one finished game, with 10,000 plus the score in coins, mean that the repeated report was
    // not paid again.
    wait(65);

    EXPECT_FALSE(Game::isInProgress);
    EXPECT_THAT(requests("finishGame"), SizeIs(2));
    ASSERT_THAT(finishedGames(), SizeIs(1));
    EXPECT_EQ(finishedGames()[0].getValue("score", 0), score);
    EXPECT_EQ(coinsOf(PlayerData::playerId), STARTING_COINS + score);
}

} // namespace
} // namespace brackwell
