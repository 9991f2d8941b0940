/*
 * Exercises the badge dialog: selecting a badge, buying it with coins and receiving it through the
 * inbox. Buying and owning are separate steps, because a paid badge first waits in the inbox and
 * belongs to the player only after it is collected. The helpers work on the current dialog and on
 * the static current player, so they are valid only after a launch. Two further tests cover the
 * scroll position and the pictures of the badges.
 */
#include "common/scene/TransformExt.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "online/player/BadgeType.h"
#include "online/player/Friend.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/Dialog.h"
#include "social/profile/BadgeDetailsDialog.h"
#include "support/ScenarioTest.h"

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int PRICE = 50000;
// The list scrolls to its starting badge after opening; a button chosen earlier could still be
// moving.
constexpr double SECONDS_TO_SCROLL = 2;
// Matches the start of the label, whatever price follows.
constexpr const char* UNLOCK_BUTTON = "text:Unlock For";

class BadgeDetailsTest : public ScenarioTest {
protected:
    // The list opens at the player's one badge, with the Big Winner badge for sale just above it.
    static Dictionary highRoller(int coins) { return {{"badges", "13"}, {"balances", Dictionary{{"coins", coins}}}}; }

    // Takes the common driver interface, so the same steps serve the app in this process and one
    // launched separately.
    static void openDetails(DriverOperations& app) {
        app.choose("node:badges");
        app.wait(SECONDS_TO_SCROLL);
    }

    // Reads the app's own copy of the player in this process, so it can't look into a separately
    // launched one.
    static bool ownsBigWinner() {
        return Friend::currentPlayer->ownsBadge(BadgeType::find(BadgeType::enumIndex::BIG_WINNER_1));
    }

    static std::string selectedName() {
        return Dialog::currentDialog()->node().find("selected")->find("name")->getComponent<Label>()->text();
    }
};

TEST_F(BadgeDetailsTest, ABoughtBadgeWaitsInTheInboxAndIsThenOwned) {
    launchToMenu(highRoller(PRICE));
    openDetails(*this);
    EXPECT_EQ(selectedName(), "High Roller");
    choose(UNLOCK_BUTTON);
    choose("text:Yes");
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 0);
    // Paid for, but not owned yet: the badge lies in the inbox.
    EXPECT_FALSE(ownsBigWinner());

    openDetails(*this);
    choose("text:Accept From Inbox");
    choose("node:Collect Badge");
    choose("node:Close Button");
    // The dialog is opened afresh to show the new count: the badge from sign-up and the bought one
    // make 2.
    openDetails(*this);
    EXPECT_TRUE(ownsBigWinner());
    EXPECT_TRUE(shows("2 Badges Earned"));
    EXPECT_FALSE(shows("Accept From Inbox"));
}

TEST_F(BadgeDetailsTest, ABoughtBadgeLastsOverARestart) {
    signUp("main", highRoller(PRICE + 5));
    DriverProcess& firstRun = launchProcess("main");
    openDetails(firstRun);
    for (const char* target : {UNLOCK_BUTTON, "text:Yes", "node:Inbox Button", "node:Collect Badge"}) {
        firstRun.choose(target);
    }
    // Both the purchase and the collecting must have reached the server by now, since the next
    // launch starts from what is stored there.
    firstRun.kill();

    launch();
    settle();
    EXPECT_TRUE(ownsBigWinner());
    // 50005 coins less the price of 50000.
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 5);
}

TEST_F(BadgeDetailsTest, APlayerShortOfCoinsIsSentToTheStore) {
    launchToMenu(highRoller(PRICE - 1));
    openDetails(*this);
    choose(UNLOCK_BUTTON);
    EXPECT_THAT(dialogs(), ElementsAre("Badge Details Dialog", "Purchasing Dialog"));
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), PRICE - 1);
}

TEST_F(BadgeDetailsTest, SelectingDecliningOrBeingRefusedLeavesTheDialogOpen) {
    launchToMenu(highRoller(PRICE));
    openDetails(*this);
    // Selecting another badge only changes the details shown and buys nothing.
    choose("text:Big Winner");
    EXPECT_EQ(selectedName(), "Big Winner");
    EXPECT_THAT(dialogs(), ElementsAre("Badge Details Dialog"));
    choose(UNLOCK_BUTTON);
    choose("text:No");

    // Makes the server turn down the next purchase although the coins suffice, so the balance has
    // to stay whole.
    spoil("buyBadge", "refusal");
    choose(UNLOCK_BUTTON);
    choose("text:Yes");
    EXPECT_TRUE(shows("Failed to Unlock"));
    choose("text:OK");
    EXPECT_THAT(dialogs(), ElementsAre("Badge Details Dialog"));
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), PRICE);
}

TEST_F(BadgeDetailsTest, TheLastBadgeComesIntoViewWithoutALongScroll) {
    launchToMenu();
    BadgeDetailsDialog::show(Friend::currentPlayer, BadgeType::all().back());
    // Much shorter than a normal scroll through the list, so the dialog has to start near its
    // target.
    wait(0.5);
    auto& list = *Dialog::currentDialog()->node().getComponentsInChildren<ScrollView>().at(0);
    // Required by the call as an output; only the returned verdict matters here.
    TransformExt::CornerDirections hidden;
    EXPECT_TRUE(TransformExt::isFullyWithinRect(list.content().children().back().get(), &list.viewport(), hidden));
}

TEST_F(BadgeDetailsTest, EveryBadgeHasItsPicture) {
    launchOffline();
    // An empty list would let the loop below pass without checking a single picture.
    ASSERT_FALSE(BadgeType::all().empty());
    for (const BadgeType* type : BadgeType::all()) {
        EXPECT_TRUE(type->spriteLarge()) << type->badgeSpriteName();
    }
}

} // namespace
} // namespace brackwell
