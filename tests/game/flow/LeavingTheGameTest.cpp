/*
 * Leaves games in various ways, by the menu, by running out of time and by going to the
 * background, and checks what remains of them. Three things are watched throughout: whether a game
 * still counts as in progress, whether a saved game is left in the preferences, and which requests
 * reached the test server. A game that is over must leave no saved copy, or it would come back at
 * the next start.
 */
#include "shell/Main.h"
#include "social/settings/RatingDialog.h"
#include "support/WholeGameTest.h"

namespace brackwell {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using LeavingTheGameTest = WholeGameTest;

TEST_F(LeavingTheGameTest, TheClockStandsWhileAnythingHoldsIt) {
    launchOffline();
    start("timed");
    // Returns how far the game's clock fell during the wait: 0 while it is held, about the length
    // of the wait while it runs.
    const auto secondsLostIn = [&](double seconds) {
        const float before = game().gameTimer->timeRemaining();
        wait(seconds);
        return before - game().gameTimer->timeRemaining();
    };

    choose("node:Menu Button");
    pause();
    // Coming back must not start the clock, because the menu still holds it.
    resume();
    EXPECT_EQ(secondsLostIn(1), 0) << "back from the background, under the menu";
    choose("text:Abandon Game");
    EXPECT_EQ(secondsLostIn(1), 0) << "under the question";
    choose("text:No");
    EXPECT_NEAR(secondsLostIn(1), 1, 0.05);

    choose("node:Settings Button");
    EXPECT_EQ(secondsLostIn(1), 0) << "under the settings";
    choose("node:Close Button");
    pause();
    EXPECT_TRUE(game().isTimerPaused());
    resume();
    EXPECT_NEAR(secondsLostIn(1), 1, 0.05);
}

TEST_F(LeavingTheGameTest, AnAbandonedSoloGameIsReportedOnlyOnceItHasAScore) {
    launchToMenu();
    for (const char* type : {"word_count", "race"}) {
        start(type);
        abandon(*this);
        EXPECT_FALSE(Game::isInProgress) << type;
        EXPECT_EQ(pref(SavedGame::PREFERENCE), std::nullopt);
    }
    EXPECT_THAT(requests("finishGame"), IsEmpty());

    start("word_count");
    Bot bot(*this, Bot::Style::PLAIN);
    bot.play(1);
    // Read before the game is abandoned, to compare with both the message and the report.
    const int score = game().score;
    abandon(*this);
    EXPECT_TRUE(shows("You have abandoned the game.\nYour final score is " + std::to_string(score) + "."));
    pause();
    resume();
    EXPECT_EQ(pref(SavedGame::PREFERENCE), std::nullopt) << "a reported game must not come back";

    bot.leave();
    ASSERT_THAT(requests("finishGame"), SizeIs(1));
    EXPECT_EQ(requests("finishGame")[0].getValue("score", 0), score);
}

TEST_F(LeavingTheGameTest, AFinishedOfflineGameIsNotContinued) {
    launchOffline();
    start("timed");
    Bot(*this, Bot::Style::PLAIN).play(1);
    // Makes sure that there is a saved game to remove, or the checks below would prove nothing.
    ASSERT_NE(pref(SavedGame::PREFERENCE), std::nullopt);
    game().gameTimer->forceExpire();
    settle();
    ASSERT_TRUE(shows("You have run out of time."));
    EXPECT_EQ(pref(SavedGame::PREFERENCE), std::nullopt) << "killed on the game-over screen";
    pause();
    resume();
    EXPECT_EQ(pref(SavedGame::PREFERENCE), std::nullopt) << "sent to the background on the game-over screen";
}

TEST_F(LeavingTheGameTest, EveryFourthGameAsksForARating) {
    launchToMenu();
    // Three games already counted make the next one the fourth. The one after it must be over as
    // soon as Continue is chosen, with no dialog to close.
    RatingDialog::setRatingCounter(3);
    for (const Words& expected : {Words{"Rating Dialog"}, Words{}}) {
        start("timed");
        game().gameTimer->forceExpire();
        settle();
        EXPECT_TRUE(shows("You have run out of time.\nYour final score is 0."));
        choose("text:Continue");
        if (!expected.empty()) {
            ASSERT_EQ(dialogs(), expected);
            choose("node:Close Button");
        }
        ASSERT_FALSE(Game::isInProgress);
    }
}

TEST_F(LeavingTheGameTest, AMatchThatTimedOutInTheBackgroundIsLeft) {
    launchToMenu();
    joinMatch(*this);
    // Twice, before the first answer can come.
    for (const bool isPaused : {true, false, true, false}) {
        Main::setIsPaused(isPaused);
    }
    settle();
    // Two returns in quick succession share one question to the server.
    EXPECT_THAT(requests("isMatchFinished"), SizeIs(1));
    EXPECT_TRUE(Game::isInProgress);

    choose("node:Menu Button");
    pause();
    // One hour more than the 72 that a match may take. Only the server's clock is moved, so the
    // game learns of it by asking on its return.
    server().control("advanceClock", {{"seconds", 73 * 3600}});
    resume();
    waitFor("text:has taken longer than 72 hours");
    choose("text:OK");
    EXPECT_FALSE(Game::isInProgress);
    EXPECT_THAT(dialogs(), testing::Not(testing::Contains("Ingame Menu Dialog"))) << "the menu goes with its game";
    EXPECT_EQ(pref(SavedGame::PREFERENCE), std::nullopt);
    EXPECT_THAT(requests("finishGame"), IsEmpty());
}

} // namespace
} // namespace brackwell
