/*
 * Follows an avatar from the picker to the player's data and on to the server. Each test signs up
 * a player with a given balance, then chooses or buys through the dialog and compares the app's
 * state with the server's and with the requests sent. The sign of the avatar index carries the
 * mirroring: -5 is avatar 5 flipped. Purchases are also tried with a killed process, lost replies
 * and a refusal.
 */
#include "engine/render/Image.h"
#include "online/api/APIManager.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/Dialog.h"
#include "support/ScenarioTest.h"

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Coins for one locked avatar, unless a test configures the server otherwise.
constexpr int PRICE = 10000;

class AvatarPickerTest : public ScenarioTest {
protected:
    void openPicker(int coins) {
        playerId = launchToMenu({{"balances", Dictionary{{"coins", coins}}}});
        choose("node:Player Avatar");
    }

    // The fallback 99 is an index that no test expects, so a missing value fails the comparison
    // instead of passing for avatar 0.
    int avatarOnServer() { return playerOnServer(playerId).getValue("displayData.avatar_index", 99); }

    size_t countSent(const std::string& command) { return requests(command).size(); }

    // Needs the picker to be the current dialog and the avatar's node to exist, because the
    // results of the searches are used without a check.
    static Node& partOf(const std::string& avatar, const std::string& part) {
        return *Dialog::currentDialog()->node().find(avatar)->find(part);
    }

    std::string playerId;
};

TEST_F(AvatarPickerTest, AFreeAvatarIsChosenMirroredAndOnlyAChangeIsSent) {
    openPicker(0);
    EXPECT_FALSE(partOf("Avatar_010", "lock").isActive());
    EXPECT_TRUE(partOf("Avatar_011", "lock").isActive());
    choose("node:Flip Toggle");
    // Index 0 has no negative counterpart, so avatar 0 can't be stored as mirrored and keeps its
    // direction.
    EXPECT_FALSE(partOf("Avatar_000", "picture").getComponent<Image>()->flipX);
    EXPECT_TRUE(partOf("Avatar_005", "picture").getComponent<Image>()->flipX);
    choose("node:Avatar_005");
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_EQ(PlayerData::avatarIndex, -5);
    EXPECT_EQ(avatarOnServer(), -5);

    // The picker opens mirrored now, so this is the same choice again.
    choose("node:Player Avatar");
    EXPECT_TRUE(partOf("Avatar_005", "inUse").isActive());
    choose("node:Avatar_005");
    choose("node:Player Avatar");
    choose("node:Close Button");
    EXPECT_EQ(PlayerData::avatarIndex, -5);
    // Neither choosing the avatar already in use nor closing the picker sends another update.
    EXPECT_EQ(countSent("updatePlayerAvatar"), 1u);
}

TEST_F(AvatarPickerTest, BuyingTakesTheServersPriceAndPutsTheAvatarOn) {
    server().control("configure", {{"system", Dictionary{{"avatarCoinCost", 9999}}}});
    openPicker(PRICE);
    choose("node:Flip Toggle");
    choose("node:Avatar_011");
    EXPECT_TRUE(shows("9,999"));
    choose("text:Yes");
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_TRUE(PlayerData::ownsAvatar(11));
    EXPECT_EQ(PlayerData::avatarIndex, -11);
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 0);
    EXPECT_EQ(avatarOnServer(), -11);
    // The purchase itself puts the avatar on at the server, mirrored as shown, so no separate
    // update follows.
    EXPECT_EQ(countSent("updatePlayerAvatar"), 0u);
}

TEST_F(AvatarPickerTest, ABoughtAvatarLastsOverARestart) {
    signUp("main", {{"balances", Dictionary{{"coins", PRICE}}}});
    DriverProcess& firstRun = launchProcess("main");
    for (const char* target : {"node:Player Avatar", "node:Avatar_012", "text:Yes"}) {
        firstRun.choose(target);
    }
    // The process gets no chance to save on its way out; what the next launch shows must have been
    // stored before.
    firstRun.kill();

    launch();
    choose("node:Player Avatar");
    EXPECT_EQ(PlayerData::avatarIndex, 12);
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 0);
    EXPECT_FALSE(partOf("Avatar_012", "lock").isActive());
    EXPECT_TRUE(partOf("Avatar_011", "lock").isActive());
}

// The server carried out the purchase, and every reply to it was lost. The player waits, and the app asks again.
TEST_F(AvatarPickerTest, AnAvatarWhosePurchaseWasSettledWhileThePlayerWaitedIsOwned) {
    openPicker(PRICE);
    // Spoils the first attempt and every resend of it, so the app runs out of tries and has to
    // tell the player.
    spoil("buyAvatar", "lost", 1 + APIManager::MAX_RESENDS);
    allowWarning("buyAvatar");
    choose("node:Avatar_011");
    choose("text:Yes");
    choose("text:OK");
    choose("node:Close Button");
    // The balance drops only once the app has learned the outcome by itself, with the picker
    // already closed.
    ASSERT_TRUE(harness().stepUntil([] { return PlayerData::getBalance(PlayerStat::coins) == 0; }, 60));

    EXPECT_TRUE(PlayerData::ownsAvatar(11));
    choose("node:Player Avatar");
    EXPECT_FALSE(partOf("Avatar_011", "lock").isActive());
    // The first attempt, its resends and the one later request that got through. With 2 resends
    // that would be 4.
    EXPECT_EQ(countSent("buyAvatar"), 1u + APIManager::MAX_RESENDS + 1u);
}

TEST_F(AvatarPickerTest, APlayerShortOfCoinsIsSentToTheStore) {
    // One coin short is enough to open the store on top of the picker.
    openPicker(PRICE - 1);
    choose("node:Avatar_011");
    EXPECT_THAT(dialogs(), ElementsAre("Avatar Picker Dialog", "Purchasing Dialog"));
    EXPECT_FALSE(PlayerData::ownsAvatar(11));
}

TEST_F(AvatarPickerTest, APurchaseThatIsDeclinedOrRefusedChoosesNothing) {
    openPicker(PRICE);
    const int before = PlayerData::avatarIndex;
    choose("node:Avatar_011");
    choose("text:No");
    EXPECT_EQ(countSent("buyAvatar"), 0u);

    // The coins are spent on another device meanwhile.
    server().control("setPlayer", {{"playerId", playerId}, {"balances", Dictionary{{"coins", 40}}}});
    // The app still counts 10000 coins and offers the purchase; the server knows of 40 and
    // refuses. The app then takes over the server's balance.
    choose("node:Avatar_011");
    choose("text:Yes");
    EXPECT_TRUE(shows("Failed to Unlock"));
    choose("text:OK");
    EXPECT_THAT(dialogs(), ElementsAre("Avatar Picker Dialog"));
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 40);

    choose("node:Close Button");
    EXPECT_FALSE(PlayerData::ownsAvatar(11));
    EXPECT_EQ(PlayerData::avatarIndex, before);
    EXPECT_EQ(countSent("updatePlayerAvatar"), 0u);
}

} // namespace
} // namespace brackwell
