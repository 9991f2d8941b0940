/*
 * Takes the new game dialogs from the first choice to a started game or a returned result. Some
 * tests start from the menu's Play button and look at the game and the requests sent; others open
 * a dialog directly with a callback and read the dictionary it hands back. Balance, wager tiers
 * and network state decide whether a match can be offered, while a solo game needs no wager.
 */
#include "game/Game.h"
#include "harness/ScreenQueries.h"
#include "online/player/Friend.h"
#include "online/player/NumberTier.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/Dialog.h"
#include "shell/Loading.h"
#include "shell/menu/MainMenu.h"
#include "social/newgame/NewGameDialog.h"
#include "social/newgame/NewGameSimpleDialog.h"
#include "social/newgame/NumberPickerDialog.h"
#include "support/ScenarioTest.h"

namespace brackwell {
namespace {

using testing::ElementsAre;

class NewGameTest : public ScenarioTest {
protected:
    void openWithCoins(int coins) {
        launchToMenu({{"balances", Dictionary{{"coins", coins}}}});
        choose("node:Play Button");
    }

    // Settles before each page, since the next one must be on top before it is touched. A failed
    // assertion leaves only this helper, not the test that called it.
    void readPipkinsPages(int count) {
        for (int page = 0; page < count; ++page) {
            settle();
            ASSERT_EQ(dialogs().back(), "Pipkin Dialog");
            wait(1);
            choose("node:Touch To Continue");
        }
    }

    // Drags the handle to the far right, which selects the slider's last value.
    void slideToEnd(const std::string& slider) {
        settle();
        drag("node:" + slider, "539,480");
    }

    // The callback refers to the fixture and replaces the whole dictionary, so nothing from an
    // earlier dialog remains once it has run.
    DialogCallback keepResult() {
        return {UNOWNED, [this](const Dictionary& args) { result = args; }};
    }

    Dictionary result;
};

TEST_F(NewGameTest, ARandomOpponentIsJoinedOnceForExactlyTheWager) {
    openWithCoins(1000);
    choose("node:Play Solo");
    EXPECT_THAT(dialogs(), ElementsAre("New Game Simple Dialog")) << "No game type is chosen yet.";

    choose("node:Word Count");
    // All three taps arrive before the app settles. Only the first may count: the second must not
    // join again, and the close must not call off the join under way.
    tap("node:Random Opponent");
    tap("node:Random Opponent");
    tap("node:Close Button");
    settle();

    ASSERT_TRUE(Game::isInProgress);
    EXPECT_NE(Game::instance->matchId, "");
    EXPECT_EQ(requests("joinMatch").size(), 1u);
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 0);
}

TEST_F(NewGameTest, OneCoinShortOfTheWagerOnlyASoloGameStarts) {
    openWithCoins(999);
    choose("node:Word Count");
    choose("node:Random Opponent");
    ASSERT_THAT(dialogs(), ElementsAre("New Game Simple Dialog", "Purchasing Dialog"));
    // Closes the store, which lies on top, and returns to the new game dialog.
    Dialog::close();

    choose("node:Play Solo");
    ASSERT_TRUE(Game::isInProgress);
    // A solo game has an empty match id.
    EXPECT_EQ(Game::instance->matchId, "");
    EXPECT_TRUE(requests("joinMatch").empty());
}

TEST_F(NewGameTest, PipkinExplainsEachOtherGameTypeOnce) {
    openWithCoins(0);
    for (const char* type : {"node:Timed", "node:Progressive Race"}) {
        choose(type);
        readPipkinsPages(2);
    }
    // The second round finds no explanation on top, because each type has already been explained
    // once.
    for (const char* type : {"node:Timed", "node:Progressive Race"}) {
        choose(type);
        EXPECT_THAT(dialogs(), ElementsAre("New Game Simple Dialog"));
    }
    choose("node:Close Button");
    EXPECT_FALSE(Game::instance);
}

TEST_F(NewGameTest, ARematchKeepsItsGameTypeOpponentAndSeed) {
    const std::string me = signUp();
    const std::string ada = makePlayer({{"name", "Ada"}, {"friendOf", me}});
    launch();
    settle();
    NewGameSimpleDialog::show(keepResult(), Friend::find(ada), "seed", GameType::WORD_COUNT);
    // The rematch is fixed to word count, so this choice must have no effect on the result below.
    choose("node:Timed");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"rematch!", "Ada"}));
    EXPECT_FALSE(shows("different friend"));

    tap("node:Start Challenge");
    // The result arrives some steps after the tap, and the loading screen is still up at that
    // moment.
    ASSERT_TRUE(harness().stepUntil([this] { return result.contains("gameType"); }));
    EXPECT_TRUE(Loading::isActive());
    EXPECT_EQ(result["gameType"].as<GameType>(), GameType::WORD_COUNT);
    EXPECT_EQ(result["challengeFriend"].as<FriendPtr>(), Friend::find(ada));
    EXPECT_EQ(result["rematchRandomHash"].as<std::string>(), "seed");
    EXPECT_EQ(result["wagerTier"].as<int>(), 1);
}

TEST_F(NewGameTest, WithoutTiersOrANetworkNoMatchIsOffered) {
    options.environment = "prod"; // A local server needs no network.
    launchToMenu();
    // Drops the tiers loaded at launch. Without them the dialog has no opponents to offer, and a
    // random opponent ends in a message.
    NumberTier::resetStaticClassData();
    NewGameDialog::show({});
    settle();
    EXPECT_FALSE(shows("Opponents"));
    choose("node:Close Button");

    choose("node:Play Button");
    choose("node:Word Count");
    choose("node:Random Opponent");
    EXPECT_TRUE(shows("Matches are not available"));
    choose("text:OK");

    // Losing the connection closes whatever dialog is open and tells the player why.
    network(false);
    settle();
    EXPECT_THAT(dialogs(), ElementsAre());
    EXPECT_TRUE(shows("No internet detected."));
}

TEST_F(NewGameTest, TheFullDialogRemembersItsSlidersAndWatchesTheBalance) {
    launchToMenu();
    NewGameDialog::show({});
    // The last wager tier costs more than the new player owns, so the start button gives way to a
    // warning.
    slideToEnd("opponentsSlider");
    slideToEnd("wagerSlider");
    choose("node:Timed");
    EXPECT_TRUE(shows("Insufficient coins"));
    EXPECT_FALSE(shows("Start"));
    choose("node:Close Button");

    // A balance equal to the highest wager is enough. The sliders and game type aren't touched
    // again, so the result shows that the dialog remembered them.
    PlayerData::setStatBalance(PlayerStat::coins, NumberTier::wagerTiers.back().value);
    NewGameDialog::show(keepResult());
    choose("text:Start");
    EXPECT_EQ(result["gameType"].as<GameType>(), GameType::TIMED);
    EXPECT_EQ(result["wagerTier"].as<int>(), NumberTier::wagerTiers.back().tier);
    EXPECT_EQ(result["playerCountTier"].as<int>(), NumberTier::playerCountTiers.back().tier);
}

TEST_F(NewGameTest, TheNumberPickerGivesItsValueOnlyOnOk) {
    launchOffline();
    settle();
    // The last number is above 2,147,483,647, so the value has to travel as 64 bits all the way.
    const auto open = [this] { NumberPickerDialog::show("Gift", {100, 500, 5'000'000'000}, {}, keepResult()); };
    open();
    // Without a drag, the first number in the list is the one selected.
    choose("text:OK");
    EXPECT_EQ(result["value"].as<std::int64_t>(), 100);

    open();
    slideToEnd("Value Slider");
    choose("text:OK");
    EXPECT_EQ(result["value"].as<std::int64_t>(), 5'000'000'000);

    open();
    choose("node:Close Button");
    // The earlier value is gone because closing also runs the callback, with a dictionary that has
    // no value in it.
    EXPECT_FALSE(result.contains("value"));
}

} // namespace
} // namespace brackwell
