/*
 * Checks the dialogs around the word guessing game: the intro, the store, the statistics and the
 * history. The tests prepare the player or the server first, then go through the real buttons and
 * compare the texts on screen with the requests that reached the server. Those request counts
 * matter as much as the texts, since they show whether a game was started, reported or fetched
 * once too often.
 */
#include "WordGuessTest.h"
#include "common/text/Formatting.h"
#include "wordguess/DailyChallenge.h"
#include "wordguess/dialogs/WordGuessHistoryDialog.h"

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

using WordGuessDialogs = WordGuessTest;

TEST_F(WordGuessDialogs, TheIntroOffersTheStoreToAPlayerShortOfTheWager) {
    launchToMenu({{"balances", Dictionary{{"coins", 899}}}});
    // With the free game gone, starting costs the wager, and 899 coins must not be enough for it.
    // The store then opens on top of the intro, and no start may reach the server.
    spendFreeGame();
    start();
    EXPECT_THAT(dialogs(), ElementsAre("Word Guess Intro Dialog", "Purchasing Dialog"));
    EXPECT_THAT(requests("startBonusGame"), IsEmpty());
}

TEST_F(WordGuessDialogs, PlayingAgainWithTooFewCoinsOffersTheStore) {
    launchToMenu({{"balances", Dictionary{{"coins", 0}}}});
    start();
    guess({"STARE", "LOGIC", "BUILD", "GUILT", "QUICK", "QUILT"});
    collectPrize();
    ASSERT_TRUE(shows("Bigger Prizes"));
    // Guards the premise: the first game was free and needed no coins, but whatever prize it paid
    // must not cover the next wager. The single request counted below is that first start.
    ASSERT_LT(PlayerData::getBalance(PlayerStat::coins), WordGuess::wager());
    choose("node:Play Again Button");
    EXPECT_THAT(dialogs(), ElementsAre("Purchasing Dialog"));
    EXPECT_THAT(requests("startBonusGame"), SizeIs(1));
}

TEST_F(WordGuessDialogs, TwoQuickTapsStartOneGameEvenWithTooFewPrizes) {
    // Two prizes where a list by tries has seven places: the rest count as 0, so 4,321 is the
    // prize for the second try.
    server().control("configure", {{"system", Dictionary{{"dailyBonusWordGuessPrizes", ValueList{7, 4321}}}}});
    launchToMenu();
    choose("text:Word Guess Challenge");
    // Both taps come before anything settles, so the second arrives while the first start is still
    // under way.
    tap("node:Start Button");
    tap("node:Start Button");
    settle();
    EXPECT_THAT(requests("startBonusGame"), SizeIs(1));
    EXPECT_TRUE(shows("4,321"));
    EXPECT_TRUE(WordGuess::isInProgress);
}

TEST_F(WordGuessDialogs, StatisticsAreSummedFromWhateverTheServerSent) {
    launchToMenu();
    choose("text:Word Guess Challenge");
    // Puts the statistics straight into PlayerData and opens the dialog anew, so each case is
    // computed from exactly the JSON given.
    const auto textsFor = [&](const JSON& stats) {
        PlayerData::wordGuessStats = stats;
        choose("node:Stats Button");
        const Words shown = texts();
        choose("text:OK");
        return shown;
    };
    EXPECT_THAT(textsFor({}), IsSupersetOf({"Games Played: 0", "Overall Success: 0%", "Current Streak: N/A",
                                            "Longest Win Streak: N/A", "(Win to start a streak.)"}));
    // The first entry counts losses and the others the wins by number of guesses: 2 + 1 + 0 + 3
    // makes 6 games, 4 of them won, and 4 / 6 rounds to 67%. No longest streak was sent, so the
    // current one of 3 stands in, set today.
    EXPECT_THAT(textsFor(JSON(R"({"winsByGuesses":[2,1,0,3],"streak":{"w":3}})")),
                IsSupersetOf({"Games Played: 6", "Overall Success: 67%", "Longest Win Streak: 3", "(Set Today)"}));
    const std::string earlier = Common::formatDate(DateTime::utcNow().addDays(-5), 9) + " 00:00:00";
    EXPECT_THAT(textsFor(JSON(R"({"streak":{"l":1},"longestWinStreak":{"w":9,"date":")" + earlier + R"("}})")),
                IsSupersetOf({"Current Streak: 1 Loss", "Longest Win Streak: 9", "(Set 5 Days Ago)"}));
}

TEST_F(WordGuessDialogs, APastGameOpensReadOnlyAndChangesNothing) {
    launchToMenu();
    // The server takes no date further off than that.
    const std::string yesterday = Common::formatDate(DateTime::utcNow().addDays(-1), 9);
    playWordGuessAs(PlayerData::playerId, yesterday, {"STARE", "QUILL"}, 2);
    spendFreeGame();
    choose("text:History");
    choose("text:Free on " + DailyChallenge::spellOut(yesterday));
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_THAT(marks(), ElementsAre(".....", "====="));
    EXPECT_TRUE(shows("You got it in 2 guesses."));
    EXPECT_FALSE(WordGuess::isDailyBonusAvailable());

    choose("node:Menu Button");
    choose("node:History Shortcut");
    choose("text:Word Was: QUILL");
    // In a past game this drag must change nothing, and looking at an abandoned game must not
    // report it a second time.
    drag("box:0,0", "box:0,1");
    EXPECT_THAT(rows(), ElementsAre("BUILD"));
    EXPECT_TRUE(shows("Abandoned game..."));
    EXPECT_FALSE(pref("game_in_progress"));
    EXPECT_THAT(requests("finishBonusGame"), IsEmpty());

    // Playing again from a past game starts a real one, and from then on the history may not
    // replace it on the screen.
    choose("node:Play Again Button");
    choose("node:Menu Button");
    choose("node:History Shortcut");
    choose("text:Word Was: QUILL");
    EXPECT_TRUE(shows("Please finish the current game before viewing a historical game."));
    EXPECT_TRUE(pref("game_in_progress"));
}

TEST_F(WordGuessDialogs, TheHistoryIsKeptUntilItFailsOrAGameIsReported) {
    const auto historyShows = [&](const std::string& text) {
        WordGuessHistoryDialog::showDialog();
        settle();
        const bool isShown = shows(text);
        choose("node:Close Button");
        return isShown;
    };
    launchToMenu();
    // Three openings make two requests: the first fails and is not kept, the second fetches an
    // empty list, and the third shows that list again. Finishing a game must then discard it, or
    // the new win would be missing below.
    spoil("getBonusGameHistory", "error");
    allowWarning("getBonusGameHistory");
    EXPECT_TRUE(historyShows("Failed to retrieve game history"));
    EXPECT_TRUE(historyShows("You have no games in your history."));
    EXPECT_TRUE(historyShows("You have no games in your history."));
    EXPECT_THAT(requests("getBonusGameHistory"), SizeIs(2));

    start();
    guess({"QUILL"});
    collectPrize();
    EXPECT_TRUE(historyShows("Won in 1 Guesses"));
}

} // namespace
} // namespace brackwell
