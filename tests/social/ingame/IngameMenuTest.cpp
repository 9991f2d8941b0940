/*
 * Opens the menu during a game and checks its poll for the opponent, what a failed poll closes,
 * and its shortcuts. Time is stepped by the tests, and the requests sent are counted to tell a
 * poll from a wait.
 */
#include "presentation/dialogs/AlertDialog.h"
#include "support/WholeGameTest.h"

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

using IngameMenuTest = WholeGameTest;

TEST_F(IngameMenuTest, AsksForTheOpponentEveryThirtySecondsUntilOneHasJoined) {
    launchToMenu();
    joinMatch(*this);
    choose("node:Menu Button");
    EXPECT_TRUE(shows("No opponent yet"));
    choose("text:Resume");
    choose("node:Menu Button");
    // Each opening asks at once, which makes two. At 28 seconds the next poll is still to come; 3
    // more pass the 30 and bring the third. With the rival found, another 31 seconds add none.
    wait(28);
    EXPECT_THAT(requests("getPlayerScores"), SizeIs(2)) << "one at each opening";

    const std::string rival = makePlayer({{"name", "<b>Rival"}});
    joinMatch(rival);
    wait(3);
    EXPECT_TRUE(shows("<b>Rival"));
    EXPECT_FALSE(shows("No opponent yet"));
    wait(31);
    EXPECT_THAT(requests("getPlayerScores"), SizeIs(3));
}

TEST_F(IngameMenuTest, AFailedPollClosesTheMenuOnceAndNoOtherDialog) {
    launchToMenu();
    joinMatch(*this);
    choose("node:Menu Button");
    // The alert lies over the menu when the poll fails, so closing whatever is on top would take
    // the wrong dialog.
    AlertDialog::showAlert("Still here");
    spoil("getPlayerScores", "error", -1);
    allowWarning("getPlayerScores");
    wait(30);
    settle();
    EXPECT_THAT(dialogs(), ElementsAre("Alert Dialog"));

    choose("text:OK");
    abandon(*this);
    EXPECT_THAT(dialogs(), ElementsAre("Game Over Dialog"));
}

TEST_F(IngameMenuTest, EachShortcutOpensFromItsCaptionToo) {
    launchToMenu();
    start("word_count");
    for (const auto& [caption, dialog] :
         {std::pair("text:Inbox", "Inbox Dialog"), std::pair("text:Friends", "Friends Dialog"),
          std::pair("text:Leaders", "Leaderboard Dialog"), std::pair("text:Raffles", "Raffle Dialog"),
          std::pair("text:History", "Game History Dialog")}) {
        choose("node:Menu Button");
        choose(caption);
        EXPECT_THAT(dialogs(), ElementsAre("Ingame Menu Dialog", dialog)) << caption;
        // The first closes the shortcut's dialog, the second the menu beneath it.
        choose("node:Close Button");
        choose("node:Close Button");
    }
}

} // namespace
} // namespace brackwell
