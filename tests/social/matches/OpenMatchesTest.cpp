/*
 * Drives the dialog of open matches through an app that runs against a test server. The fixture
 * puts one timed match with a single player on the server, launches with a chosen balance and
 * opens the dialog. The tests then join that match, fall back to a solo game, make a new match or
 * feed a row odd data.
 */
#include "social/matches/OpenMatchListItem.h"
#include "social/matches/OpenMatchesDialog.h"
#include "social/newgame/NewGameDialog.h"
#include "support/ListsTest.h"

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::SizeIs;

class OpenMatchesTest : public ListsTest {
protected:
    void openWithCoins(int coins) {
        waiting = join(makePlayer("Host"), GameType::TIMED);
        launchToMenu({{"balances", Dictionary{{"coins", coins}}}});
        OpenMatchesDialog::showDialog();
        settle();
    }

    Match waiting;
};

TEST_F(OpenMatchesTest, ABalanceThatJustCoversTheWagerJoinsOnce) {
    openWithCoins(1000);
    // The dialog opens on another game type, so the waiting timed match stays hidden until its
    // filter is chosen.
    EXPECT_TRUE(shows("No match of this kind"));
    choose("node:Timed Filter");
    EXPECT_THAT(texts(), IsSupersetOf({"1 / 2", "2,000 coins"}));
    choose("node:Players Button");
    EXPECT_TRUE(shows("Host"));
    closeDialog();

    // The second tap comes before anything has settled; it must not send another joinMatch or take
    // the wager twice.
    tap("node:Join Button");
    tap("node:Join Button");
    settle();
    ASSERT_TRUE(Game::isInProgress);
    EXPECT_EQ(game().matchId, waiting.id);
    EXPECT_THAT(requests("joinMatch"), SizeIs(1));
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 0);
}

TEST_F(OpenMatchesTest, APlayerShortOfCoinsIsOfferedASoloGame) {
    // One coin below the wager of 1000.
    openWithCoins(999);
    choose("node:Timed Filter");
    choose("node:Join Button");
    choose("text:No");
    EXPECT_THAT(dialogs(), ElementsAre("Open Matches Dialog"));
    choose("node:Join Button");
    choose("text:Yes");
    EXPECT_THAT(dialogs(), ElementsAre("New Game Simple Dialog"));
    // A solo game is stored as players tier -1.
    EXPECT_EQ(pref(NewGameDialog::PLAYERS_TIER_KEY), "-1");
    EXPECT_THAT(requests("joinMatch"), SizeIs(0));
}

TEST_F(OpenMatchesTest, ANewMatchCanBeCancelledOrStarted) {
    openWithCoins(1000);
    choose("text:New Match");
    closeDialog();
    EXPECT_THAT(dialogs(), ElementsAre("Open Matches Dialog"));
    choose("text:New Match");
    choose("node:Word Count");
    choose("node:Random Opponent");
    EXPECT_TRUE(Game::isInProgress);
    EXPECT_THAT(dialogs(), SizeIs(0));
}

TEST_F(OpenMatchesTest, ARowCopesWithNoPlayersAndAnUnknownGameType) {
    openWithCoins(1000);
    choose("node:Timed Filter");
    rows<OpenMatchListItem>().at(0)->init(JSON(R"({"game_type":7,"player_count":0})"), {});
    wait(0.1);
    EXPECT_THAT(texts(), IsSupersetOf({"Unknown", "0 / 0"}));
}

} // namespace
} // namespace brackwell
