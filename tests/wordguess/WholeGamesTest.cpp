/*
 * Plays whole word guessing games from the start to the prize and checks that client and server
 * agree afterwards. Most of the checking is left to expectOnBothSides, which takes the coins and a
 * list of results: the first entry counts losses, and entry n the wins in n guesses. The other
 * tests cover what can come between: a killed app, a refused start, no connection, a long absence
 * or a challenge from another player.
 */
#include "WordGuessTest.h"
#include "game/Game.h"
#include "platform/headless/HeadlessShareSheet.h"
#include "presentation/dialogs/Dialog.h"
#include "wordguess/grid/WordGuessGrid.h"

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using WordGuessGames = WordGuessTest;

TEST_F(WordGuessGames, ADailyWinPaysItsPrizeAndTheNextIsFreeAgainAtMidnight) {
    launchToMenu();
    start();
    guess({"LOLLY"});
    // The second row is put together in three ways: typed, copied from the first L of LOLLY, and
    // dragged from the keyboard. No Enter key is pressed, as touching a box of the full row
    // submits it.
    press("QUI");
    drag("box:0,0", "box:3,1");
    drag("node:Key L", "box:4,1");
    choose("box:2,1");
    collectPrize();

    EXPECT_THAT(marks(), ElementsAre("?..=.", "====="));
    EXPECT_TRUE(shows("You got it in 2 guesses."));
    EXPECT_TRUE(shows("Current Streak: 1 Win"));
    EXPECT_FALSE(pref("game_in_progress"));
    // A free game must not name a wager, or the server would charge for it.
    EXPECT_FALSE(requests("startBonusGame").at(0).hasKey("wagerTier"));
    expectOnBothSides(12'500, {0, 0, 1, 0, 0, 0, 0});

    const DateTime now = DateTime::now();
    // Moves the clock to one second before midnight; at 15:00:00 that is 32,400 - 1 = 32,399
    // seconds. Half a second later the offer is still the wagered game, and after one more second
    // the new day's free one must have replaced it.
    harness().platform.clock.advance((now.date().addDays(1) - now).totalSeconds() - 1);
    wait(0.5);
    EXPECT_TRUE(shows("Bigger Prizes"));
    wait(1);
    choose("text:Start the Free Daily");
    EXPECT_THAT(rows(), IsEmpty());
    EXPECT_EQ(requests("startBonusGame").at(1).getValue("clientDate", ""), WordGuess::dailyBonusClientDate());
    // Unchanged from before, since starting the free game costs nothing.
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 12'500);
}

TEST_F(WordGuessGames, AWageredLossCostsTheWagerAndTheLastRowCanStillWin) {
    launchToMenu();
    spendFreeGame();
    start();
    guess({"STARE", "LOGIC", "BUILD", "GUILT", "QUICK", "QUILT"});
    EXPECT_TRUE(shows("the word was QUILL"));
    expectOnBothSides(9'100, {2, 0, 0, 0, 0, 0, 0});

    choose("node:Play Again Button");
    // The winning word comes in the sixth and last row. It counts as a win in six, beside the two
    // losses, and leaves 500 coins less than the 9,100 before.
    guess({"STARE", "LOGIC", "BUILD", "GUILT", "QUICK", "QUILL"});
    collectPrize();
    choose("node:Return Button");
    EXPECT_TRUE(isAtMenu());
    expectOnBothSides(8'600, {2, 0, 0, 0, 0, 0, 1});
}

TEST_F(WordGuessGames, APrizeCollectedAfterTheNextWagerDoesNotUndoIt) {
    launchToMenu();
    start();
    guess({"QUILL"});
    // As when Play Again is touched before a slow server has answered the result.
    ASSERT_THAT(dialogs(), ElementsAre("Currency Grant Dialog"));
    // The next wager is taken while the prize of the last game still waits in its dialog.
    // Collecting must add to the balance as it is now; putting back a balance remembered from
    // before would return the wager.
    Main::startWordGuessOnServer(true);
    collectPrize();
    expectOnBothSides(14'000, {0, 1, 0, 0, 0, 0, 0});
}

TEST_F(WordGuessGames, TheSettingsOfferNothingThatWouldThrowARunningGameAway) {
    const auto accountButtonCount = [&] {
        choose("node:Settings Button");
        // Each shows gives a bool, so the sum is the number of these buttons on screen, from 0 to
        // 3.
        const int count = shows("Sign In") + shows("Reset Tutorial") + shows("Delete Account");
        choose("node:Close Button");
        return count;
    };
    launchToMenu();
    start();
    EXPECT_EQ(accountButtonCount(), 0);
    guess({"QUILL"});
    collectPrize();
    EXPECT_EQ(accountButtonCount(), 3);
}

TEST_F(WordGuessGames, AnAbandonedGameIsReportedOnceAsLost) {
    launchToMenu();
    start();
    guess({"STARE"});
    choose("node:Menu Button");
    choose("text:Abandon Game");
    // Answering No must leave the game running; the second attempt is the one that ends it.
    choose("text:No");
    EXPECT_TRUE(WordGuess::isInProgress);
    choose("text:Abandon Game");
    choose("text:Yes");
    collectPrize();

    EXPECT_TRUE(isAtMenu());
    EXPECT_FALSE(shows("Free Daily"));
    EXPECT_FALSE(pref("game_in_progress"));
    ASSERT_THAT(requests("finishBonusGame"), SizeIs(1));
    // The report carries the guesses made so far and the answer. An abandoned game counts as a
    // loss, hence the 1 in the first entry.
    EXPECT_EQ(requests("finishBonusGame")[0].getValue("gameData", ""), R"({"guesses":["STARE"],"answerWord":"QUILL"})");
    expectOnBothSides(10'100, {1, 0, 0, 0, 0, 0, 0});
}

TEST_F(WordGuessGames, AnOfflineGameOutlivesTheAppAndLeavesNothingToReport) {
    options.isOffline = true;
    DriverProcess& first = launchProcess("main");
    first.choose("text:Word Guess");
    // Offline there is no server to set the answer, so it is read from the game that the app has
    // saved.
    const std::string answer = JSON(first.pref("game_in_progress").value()).getValue("answerWord", "");
    // Four letters are not submitted, so the word is finished by dragging. With H in the last box
    // CATSH becomes CHTSA, then CHAST, then CHATS, as each drag swaps the last box with another.
    first.run({"guess", "CATS"});
    first.drag("node:Key H", "box:4,0");
    first.drag("box:4,0", "box:1,0");
    first.drag("box:4,0", "box:2,0");
    first.drag("box:4,0", "box:3,0");
    first.choose("node:Enter Key");
    first.kill();

    launchOffline();
    settle();
    EXPECT_THAT(rows(), ElementsAre("CHATS"));
    EXPECT_EQ(ScreenQueries::activeNode("Coin Box"), nullptr);
    guess({answer});
    EXPECT_TRUE(shows("You got it in 2 guesses."));
    choose("node:Return Button");
    EXPECT_TRUE(shows("No internet detected."));
    EXPECT_FALSE(pref("unreported_results"));
    EXPECT_FALSE(pref("game_in_progress"));
}

TEST_F(WordGuessGames, AGameKilledHalfwayGoesOnWithItsGuesses) {
    signUp();
    DriverProcess& first = launchProcess("main");
    start(first);
    // The last entry is only two letters long and is never submitted, so the relaunched game must
    // come back with two rows and an empty third.
    for (const char* word : {"STARE", "BUILD", "QU"}) {
        first.run({"guess", word});
        first.settle();
    }
    first.kill();

    launch();
    settle();
    EXPECT_THAT(rows(), ElementsAre("STARE", "BUILD"));
    EXPECT_THAT(marks(), ElementsAre(".....", ".===."));
    EXPECT_TRUE(shows("Continuing Unfinished Game"));
    guess({"QUILL"});
    collectPrize();
    // One start in all: the relaunch must take up the saved game and not ask for a new one. QUILL
    // is then the third guess.
    EXPECT_THAT(requests("startBonusGame"), SizeIs(1));
    expectOnBothSides(11'000, {0, 0, 0, 1, 0, 0, 0});
}

TEST_F(WordGuessGames, ARefusedOrFailedStartGoesBackToTheMenu) {
    launchToMenu();
    // Records today's game on the server behind the client's back. The menu still offers it, the
    // server refuses, and after that the free game must no longer be on offer.
    playWordGuessAs(PlayerData::playerId, WordGuess::dailyBonusClientDate(), {}, 0);
    start();
    EXPECT_TRUE(shows("already played today's"));
    choose("text:OK");
    EXPECT_TRUE(isAtMenu());
    EXPECT_FALSE(shows("Free Daily"));

    spoil("startBonusGame", "error");
    allowWarning("startBonusGame");
    start();
    EXPECT_TRUE(shows("Failed to start game."));
    choose("text:OK");
    EXPECT_TRUE(isAtMenu());
    EXPECT_FALSE(WordGuess::isLaunched());
}

TEST_F(WordGuessGames, AnAnswerThatIsNotFiveLettersStartsNoGame) {
    // Six letters do not fit the grid, so the client must turn the answer down, warn, and leave no
    // saved game to resume.
    server().control("configure", {{"wordGuessAnswer", "QUILLS"}});
    launchToMenu();
    start();
    EXPECT_TRUE(shows("Failed to start word guess challenge."));
    expectWarning("No answerWord provided");
    choose("text:OK");
    EXPECT_TRUE(isAtMenu());
    EXPECT_FALSE(pref("game_in_progress"));
}

TEST_F(WordGuessGames, APictureOfTheDailyGameGivesNoLetterAway) {
    launchToMenu();
    start();
    guess({"STARE", "LOGIC", "BUILD", "GUILT", "QUICK", "QUILT"});
    collectPrize();
    choose("node:Share Button");
    // The cast is to a reference, so it throws if the share service is not the headless one.
    const Words& files = dynamic_cast<HeadlessShareSheet&>(Platform::service<ShareSheet>()).sharedFiles;
    ASSERT_THAT(files, ElementsAre(testing::EndsWith("word_guess.jpg")));

    // The stem of an I crosses the middle of this green tile.
    const IVec2 stem(ScreenQueries::centerOf(WordGuess::instance->grid->rows[5]->boxes[2]->node()));
    // Picture rows count from the top and screen positions from the bottom, hence the subtraction.
    // The value read is the green channel.
    const auto greenAtStem = [&](const Bitmap& picture) {
        return picture.pixel(stem.x, picture.height - stem.y - 4)[1];
    };
    EXPECT_GT(greenAtStem(Bitmap::load(files[0]).value()), 160);
    EXPECT_LT(greenAtStem(Harness::screenshot()), 100);
    EXPECT_THAT(texts(), testing::Contains("Sorry...\nthe word was QUILL"));
}

TEST_F(WordGuessGames, AChallengeIsAcceptedOnlyOnceTheGameIsOverAndTakesItsScreen) {
    const std::string player = signUp();
    const std::string rival = makePlayer({{"friendOf", player}});
    joinMatchAs(rival, {{"challengePlayerId", player}});
    const auto accept = [&] {
        choose("node:Menu Button");
        choose("node:Inbox Shortcut");
        choose("node:Accept Challenge");
    };
    launch();
    wait(5);
    start();
    // Tried during a running game, the challenge must be refused but not used up, because the same
    // one is accepted after the game is over.
    accept();
    EXPECT_TRUE(shows("Please finish the current game"));
    Dialog::killAllDialogs();

    guess({"STARE", "LOGIC", "BUILD", "GUILT", "QUICK", "QUILT"});
    collectPrize();
    accept();
    EXPECT_TRUE(Game::isInProgress);
    EXPECT_FALSE(WordGuess::isLaunched());
}

TEST_F(WordGuessGames, ALongAbsenceClosesOnlyAFinishedGame) {
    const auto stayAway = [&] {
        pause();
        // Just over five minutes pass while the app is paused. The unfinished game must survive
        // that and take the next guess, while the finished one gives way to the menu.
        harness().platform.clock.advance(301);
        resume();
        settle();
    };
    launchToMenu();
    start();
    stayAway();
    guess({"QUILL"});
    EXPECT_TRUE(shows("You got it in 1 guess."));
    stayAway();
    EXPECT_TRUE(isAtMenu());
    EXPECT_FALSE(WordGuess::isLaunched());
}

} // namespace
} // namespace brackwell
