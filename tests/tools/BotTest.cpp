#include "support/WholeGameTest.h"

namespace brackwell {
namespace {

using BotTest = WholeGameTest;

TEST_F(BotTest, FinishesATimedGame) {
    launchOffline();
    start("timed");
    // The last 35 seconds hold every warning of the clock, and keep the test short.
    game().gameTimer->removeSeconds(145);
    Bot bot(*this, Bot::Style::CAREFUL);
    bot.play();
    EXPECT_TRUE(shows("You have run out of time."));
    EXPECT_GT(game().score, 0);
    bot.leave();
}

TEST_F(BotTest, FinishesARace) {
    launchOffline();
    start("race");
    EXPECT_EQ(run({"bot", "plain"}).getValue("moves.words", 0), 7);
    EXPECT_TRUE(shows("You have finished the race."));
    EXPECT_NEAR(game().score / 100.0, game().gameTimer->timeElapsed(), 1);
}

} // namespace
} // namespace brackwell
