/*
 * Opens two dialogs on made-up players and checks how the widgets in them present somebody. Both
 * players are created here and not on the server, so their pictures, names and badges are set by
 * the arguments alone.
 */
#include "engine/render/Image.h"
#include "harness/ScreenQueries.h"
#include "online/player/BadgeType.h"
#include "online/player/Friend.h"
#include "social/newgame/NewGameSimpleDialog.h"
#include "social/profile/BadgeDetailsDialog.h"
#include "social/widgets/FriendAvatar.h"
#include "support/ScenarioTest.h"

namespace brackwell {
namespace {

using PlayerWidgetsTest = ScenarioTest;

TEST_F(PlayerWidgetsTest, AnAvatarMirrorsANegativePictureAndAnswersTapsOnlyForOthers) {
    launchToMenu();
    // The picture -7 should give the sprite of 7, turned by 180 degrees about the vertical axis.
    // The tag in the name must appear as typed, not as bold text.
    const FriendPtr ada = Friend::create("ada", "<b>Ada", -7, 0, "", true);
    NewGameSimpleDialog::show({}, ada);
    settle();
    Node& avatar = *ScreenQueries::activeNode("friend");
    const Image& picture = *avatar.getComponentInChildren<Image>();
    EXPECT_EQ(picture.sprite.name(), "Avatar_007");
    EXPECT_EQ(picture.node().localEulerAngles().y, 180);
    EXPECT_TRUE(shows("<b>Ada"));

    std::vector<FriendPtr> tapped;
    // The same avatar is set up twice and tapped both times. The second tap, on the current
    // player, must add nothing to the list.
    for (const FriendPtr& player : {ada, Friend::currentPlayer}) {
        avatar.getComponent<FriendAvatar>()->init(player,
                                                  {UNOWNED, [&](const FriendPtr& shown) { tapped.push_back(shown); }});
        choose("node:friend");
    }
    EXPECT_THAT(tapped, testing::ElementsAre(ada));
}

TEST_F(PlayerWidgetsTest, AnotherPlayersBadgesAreCountedAndNeverForSale) {
    launchToMenu();
    BadgeDetailsDialog::show(Friend::create("ada", "Ada", 1, 0, "6", true),
                             BadgeType::find(BadgeType::enumIndex::BIG_WINNER_1));
    settle();
    EXPECT_TRUE(shows("1 Badge Earned"));
    EXPECT_FALSE(shows("Unlock For"));
}

} // namespace
} // namespace brackwell
