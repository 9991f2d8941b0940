// The friends list, the ways to it, and what a player's details can do.
#include "social/friends/FriendsTest.h"

#include "online/api/APIManager.h"
#include "online/api/UnsettledCalls.h"
#include "online/player/PlayerData.h"
#include "presentation/script/ScriptCommandManager.h"
#include "social/friends/FriendDetailsDialog.h"
#include "social/inbox/InboxData.h"

namespace brackwell {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

TEST_F(FriendsTest, AnOpenListGainsWhoeverAddsThePlayer) {
    me = launchToMenu();
    choose("node:Friends Button");
    EXPECT_TRUE(shows("You haven't added any friends yet."));

    for (const char* name : {"Zoe", ADA}) {
        // The others add this player through the server while the list is open, so the rows must
        // appear without reopening it.
        callAs(makePlayer({{"name", name}}), "addFriend", {{"friendId", me}});
    }
    waitFor("text:2 friends added!");
    EXPECT_FALSE(shows("You haven't added any friends yet."));
    EXPECT_THAT(texts(), testing::IsSupersetOf({ADA, "Zoe"}));

    // Running the command with the list already open must not stack a second one. The notice is
    // another way in, tried after the list has been closed.
    ScriptCommandManager::execute("friends");
    EXPECT_THAT(dialogs(), ElementsAre("Friends Dialog"));
    choose("node:Close Button");
    choose("text:2 friends added!");
    EXPECT_THAT(dialogs(), ElementsAre("Friends Dialog"));
}

TEST_F(FriendsTest, ThePickerOnlyPicksByRowOrByAvatar) {
    launchWithAda();
    choose("node:Play Button");
    choose("node:Challenge A Friend");
    for (const char* hidden : {"node:Add Friend Button", "node:Chat Button"}) {
        // In the picker these buttons are not there to be tapped, which the driver reports by
        // throwing.
        EXPECT_THROW(tap(hidden), DriverError) << hidden;
    }
    choose("node:Friend Avatar");
    EXPECT_THAT(dialogs(), ElementsAre("New Game Simple Dialog"));
    EXPECT_TRUE(shows(ADA));

    choose("text:Choose a different friend");
    choose("node:Friend Row");
    EXPECT_THAT(dialogs(), ElementsAre("New Game Simple Dialog"));
}

TEST_F(FriendsTest, NoChallengeIsMadeFromInsideAGame) {
    launchWithAda();
    // The challenge is tried from the menu of a running game. It must be refused, with the details
    // still open on top.
    run({"start", "word_count", "seed"});
    choose("node:Menu Button");
    choose("node:Friends Shortcut");
    choose("node:Friend Avatar");
    choose("node:Challenge Button");
    dismiss("Please finish the current game before challenging");
    EXPECT_EQ(dialogs().back(), "Friend Details Dialog");
}

TEST_F(FriendsTest, AGiftIsLimitedByTheBalanceAndARequestIsNot) {
    // Gifts go in steps of 1,000, so 5,999 coins allow 5,000 at most and leave 999. That is less
    // than the smallest gift, so the next attempt is refused before an amount can be picked.
    launchWithAda({{"balances", Dictionary{{"coins", 5999}}}});
    openAdasDetails();
    const auto pickTheMost = [&](const std::string& button) {
        choose(button);
        // The Close Button serves as a far point to drag to, which pulls the slider to its highest
        // value.
        drag("node:Value Slider", "node:Close Button");
        choose("text:OK");
    };
    choose("node:Gift Coins Button");
    choose("node:Close Button");
    EXPECT_THAT(requests("giftCurrency"), IsEmpty());

    pickTheMost("node:Gift Coins Button");
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 999);
    choose("node:Gift Coins Button");
    dismiss("1,000, which you don't have.");

    pickTheMost("node:Request Coins Button");
    // The highest request is 100,000 although the player holds 999 coins, as the coins come from
    // the friend.
    EXPECT_EQ(requests("requestCurrency").at(0).getValue("amount", 0), 100000);
    pickTheMost("node:Request Coins Button");
    dismiss("Request failed.");
}

TEST_F(FriendsTest, ARefusedGiftCorrectsTheBalanceAndAFailedRemovalKeepsTheFriend) {
    launchWithAda();
    openAdasDetails();
    // Changes the balance on the server behind the client's back. The client still believes that
    // it can afford 1,000, so the gift is sent and refused, and the refusal must bring the real
    // balance of 7.
    server().control("setPlayer", {{"playerId", me}, {"balances", Dictionary{{"coins", 7}}}});
    choose("node:Gift Coins Button");
    choose("text:OK");
    dismiss("Gift failed.");
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 7);

    spoil("removeFriend", "error");
    allowWarning("removeFriend");
    choose("node:Unfriend Button");
    choose("text:No");
    // Answering "No" sends nothing, so the spoiled answer is still waiting for the attempt that
    // follows.
    EXPECT_THAT(requests("removeFriend"), IsEmpty());
    choose("node:Unfriend Button");
    choose("text:Yes");
    dismiss("Server error while trying to remove the friend.");
    EXPECT_TRUE(Friend::find(ada)->isActualFriend);
    EXPECT_THAT(dialogs(), ElementsAre("Friends Dialog", "Friend Details Dialog"));
}

// The server gave the coins, and its answers were lost. The gift is asked after as it was, and never paid twice.
TEST_F(FriendsTest, AGiftWhoseAnswerWasLostIsSettledByTheServersFirstAnswer) {
    launchWithAda();
    openAdasDetails();
    // One answer is lost and the repeat gets through. The balance falls from 10,000 to 9,000, not
    // to 8,000.
    spoil("giftCurrency", "lost");
    allowWarning("giftCurrency");
    choose("node:Gift Coins Button");
    choose("text:OK");
    waitFor("text:Coin gift sent!");
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 9000);

    // With -1 the answers keep getting lost until the 0 below ends it, so the client gives up and
    // reports an error. Its balance stays at 9,000, since it has not learned that the server paid.
    spoil("giftCurrency", "lost", -1);
    choose("node:Gift Coins Button");
    choose("text:OK");
    waitFor("text:Server error");
    spoil("giftCurrency", "lost", 0);
    dismiss("Server error while trying to send coin gift.");
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 9000);
    // The next gift is the same one, and it went.
    choose("node:Gift Coins Button");
    waitFor("text:Coin gift sent!");
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 8000);
    EXPECT_EQ(playerOnServer(me).getValue("coins", 0), 8000);
    const std::vector<JSON> sent = requests("giftCurrency");
    // The first gift took two requests, the lost one and its repeat. With more than three in the
    // list, the last two both belong to the second gift and must share a callId, which differs
    // from that of the first gift.
    ASSERT_THAT(sent, SizeIs(testing::Gt(3)));
    EXPECT_EQ(sent[sent.size() - 2].getValue("callId", ""), sent.back().getValue("callId", ""));
    EXPECT_NE(sent.front().getValue("callId", ""), sent.back().getValue("callId", ""));
}

// The server gave the coins, and every answer was lost. A player who only waits sees what the server did.
TEST_F(FriendsTest, AGiftWhoseAnswersWereAllLostIsSettledWhileThePlayerWaits) {
    launchWithAda();
    openAdasDetails();
    // Covers the first try and all of its automatic repeats, and nothing beyond. The next time the
    // client asks, the answer arrives.
    spoil("giftCurrency", "lost", 1 + APIManager::MAX_RESENDS);
    allowWarning("giftCurrency");
    choose("node:Gift Coins Button");
    choose("text:OK");
    dismiss("Server error while trying to send coin gift.");
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 10000);
    choose("node:Close Button");

    // No button is pressed here. Waiting past the keep-alive interval must be enough to bring the
    // client from 10,000 to the server's 9,000 and to remove the stored record of the open call.
    wait(APIManager::KEEP_ALIVE_SECONDS + 5);
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 9000);
    EXPECT_EQ(playerOnServer(me).getValue("coins", 0), 9000);
    EXPECT_FALSE(preferences().hasKey(UnsettledCalls::PREFERENCE));
    // A new gift is a new one.
    openAdasDetails();
    // The picker's OK is needed again, because with nothing left open this is a separate gift, and
    // it is charged separately.
    choose("node:Gift Coins Button");
    choose("text:OK");
    waitFor("text:Coin gift sent!");
    EXPECT_EQ(playerOnServer(me).getValue("coins", 0), 8000);
}

// A gift to Ada whose answer is still unknown stands for no gift to Bob: his is picked and paid on its own.
TEST_F(FriendsTest, AnUnsettledGiftIsAskedAfterOnlyForItsOwnFriend) {
    me = signUp("main");
    ada = makePlayer({{"name", ADA}, {"friendOf", me}});
    const std::string bob = makePlayer({{"name", "Bob"}, {"friendOf", me}});
    launch();
    settle();
    const auto openDetails = [this](const std::string& friendId) {
        FriendDetailsDialog::showDialog(Friend::find(friendId));
        settle();
    };
    openDetails(ada);
    spoil("giftCurrency", "lost", 1 + APIManager::MAX_RESENDS);
    allowWarning("giftCurrency");
    choose("node:Gift Coins Button");
    choose("text:OK");
    dismiss("Server error while trying to send coin gift.");
    choose("node:Close Button");

    openDetails(bob);
    choose("node:Gift Coins Button");
    // The number picker shows that a fresh gift has begun. Had Ada's open gift been taken up here,
    // no amount would be asked for.
    EXPECT_THAT(dialogs(), ElementsAre("Friend Details Dialog", "Number Picker Dialog"));
    choose("text:OK");
    waitFor("text:Coin gift sent!");
    // Both gifts are already paid on the server, 1,000 to each friend, which leaves 8,000.
    // Settling Ada's afterwards must not lower it again.
    EXPECT_EQ(playerOnServer(me).getValue("coins", 0), 8000);
    EXPECT_EQ(playerOnServer(bob).getValue("coins", 0), 10000); // a gift waits in the inbox
    const std::vector<JSON> sent = requests("giftCurrency");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().getValue("friendId", ""), bob);

    // Ada's is still asked after as it was, and was paid once.
    choose("node:Close Button");
    openDetails(ada);
    choose("node:Gift Coins Button");
    waitFor("text:Coin gift sent!");
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 8000);
    EXPECT_EQ(playerOnServer(me).getValue("coins", 0), 8000);
    EXPECT_FALSE(preferences().hasKey(UnsettledCalls::PREFERENCE));
}

TEST_F(FriendsTest, ARequestWaitsForAnAnswerUnlessTheOtherHasAskedToo) {
    me = launchToMenu();
    const std::string stranger = makePlayer({{"name", ADA}});
    // The details dialog needs a Friend record to show, so one is made for the stranger. Having a
    // record does not put a player into Friend::all, as the check after the request confirms.
    Friend::create(stranger, ADA, 0, 0, "", false);
    FriendDetailsDialog::showDialog(Friend::find(stranger));
    choose("node:Friend Request Button");
    waitFor("text:Friend Request Sent");
    EXPECT_THAT(Friend::all, Not(Contains(Friend::find(stranger))));
    choose("node:Close Button");

    const std::string asker = makePlayer({{"name", "<i>Basil"}});
    // This player has asked first, so the same button that sent a request to the stranger now
    // completes the friendship at once. It must also clear the request from the inbox, and the tag
    // in the name must appear as text.
    callAs(asker, "requestFriend", {{"friendId", me}});
    APIManager::checkEvents();
    wait(6);
    choose("node:Inbox Button");
    choose("node:avatar");
    EXPECT_THAT(dialogs(), ElementsAre("Inbox Dialog", "Non-Friend Details Dialog"));
    choose("node:Friend Request Button");
    waitFor("text:Added friend: <i>Basil");
    EXPECT_THAT(Friend::all, Contains(Friend::find(asker)));
    EXPECT_THAT(InboxData::all, SizeIs(0));
}

} // namespace
} // namespace brackwell
