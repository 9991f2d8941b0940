/*
 * Answers the items of the inbox by the buttons in their rows, then compares the app's coins with
 * the server's. The fixture launches the app and makes Ada on the server, where her gifts,
 * requests and challenges are sent in her name; opening the inbox fetches them. Replies can be
 * spoiled as an error, a refusal or a loss, and after a loss the server may already have taken the
 * answer, so the tests also count call ids. Tests of toasts and row texts skip the server and hand
 * events straight to the inbox data.
 */
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "game/Game.h"
#include "harness/ScreenQueries.h"
#include "online/api/APIManager.h"
#include "online/player/BadgeType.h"
#include "online/player/Friend.h"
#include "online/player/PlayerData.h"
#include "presentation/list/ListItem.h"
#include "shell/Loading.h"
#include "social/inbox/InboxData.h"
#include "social/inbox/InboxDialog.h"
#include "support/ScenarioTest.h"

namespace brackwell {
namespace {

using testing::ElementsAre;
using Kind = InboxData::Type;

class InboxTest : public ScenarioTest {
protected:
    static constexpr int START_COINS = 10000;
    // What a wager of tier 1 costs in coins, so a challenge accepted once leaves 10000 - 1000 =
    // 9000.
    static constexpr int WAGER = 1000;

    void SetUp() override {
        // The launch comes first because Ada is made as a friend of the id it returns.
        me = launchToMenu();
        ada = makePlayer({{"name", "<b>Ada"}, {"friendOf", me}});
    }

    void openInbox() {
        // Ada's items reach the server after the launch, so the app is made to ask for events now
        // instead of at its own next check.
        APIManager::checkEvents();
        choose("node:Inbox Button");
    }

    // Ada has no app of her own: the command goes to the server under her id, with coins added as
    // the currency.
    void adaSends(const char* command, Dictionary args) {
        args["currency"] = "coins";
        callAs(ada, command, std::move(args));
    }
    void adaAsksFor(int amount) { adaSends("requestCurrency", {{"friendId", me}, {"amount", amount}}); }
    void adaChallenges() {
        // Game type 1 is the timed game, and wager tier 1 costs WAGER.
        adaSends("joinMatch", {{"gameType", 1}, {"wagerTier", 1}, {"playerCountTier", 1}, {"challengePlayerId", me}});
    }

    // Hides the scenario's function of the same name to pair each spoiled command with its allowed
    // warning. Tests that need a number of spoiled replies call the hidden one by its full name.
    void spoil(const char* command, const char* kind) {
        Scenario::spoil(command, kind);
        allowWarning(command);
    }
    void dismissFailure() {
        EXPECT_TRUE(shows("Failed to reach the server."));
        // The loading curtain has to be gone by the time the alert is up, or a failure would leave
        // the player behind it.
        EXPECT_FALSE(Loading::isVisible());
        choose("text:OK");
    }

    void loseEveryReplyTo(const char* command, const char* button) {
        // One for the first sending and one for each resend. With one fewer, the last resend would
        // get its reply and no failure would be shown.
        Scenario::spoil(command, "lost", 1 + APIManager::MAX_RESENDS);
        allowWarning(command);
        choose(button);
        dismissFailure();
        // Accepting a challenge closes the inbox for the match.
        if (dialogs().empty()) {
            // Taps the button directly, since openInbox would also ask for events.
            choose("node:Inbox Button");
        }
    }
    // However often it was sent.
    void expectOneAnswer(const char* command) {
        // A resend repeats the call id of its first sending, so the set folds them into one. A
        // second, separate answer would make two, and no request at all would leave zero; both
        // fail.
        std::set<std::string> callIds;
        for (const JSON& request : requests(command)) {
            callIds.insert(request.getValue("callId", ""));
        }
        EXPECT_EQ(callIds.size(), 1);
    }

    void chooseInFirstRow(const char* button) {
        // Rows are picked by their position, because two kinds of item share a button name and a
        // search of the whole dialog could hit another row. The button must exist in the first
        // row, as the result of the search is used unchecked. If no row is first, nothing is
        // tapped.
        for (ListItem* row : InboxDialog::instance->node().getComponentsInChildren<ListItem>()) {
            if (row->Position == 0) {
                harness().tap(ScreenQueries::centerOf(*row->node().find(button)));
                break;
            }
        }
        settle();
    }

    void expectCoins(std::int64_t coins) {
        // Both sides are compared with the same figure, so coins changed in the app alone or on
        // the server alone are noticed.
        EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), coins);
        EXPECT_EQ(serverCoins(), coins);
    }
    std::int64_t serverCoins() { return playerOnServer(me).getValue("coins", std::int64_t{0}); }

    static JSON event(const char* id, const char* type, Dictionary data = {}) {
        // The server knows nothing of such an event, so it suits tests that look at toasts and
        // texts but not those that answer an item.
        return JSON(JSON::createJsonString(Dictionary{{"id", id}, {"type", type}, {"data", data}}));
    }

    // The different toasts that show while that many seconds pass.
    Words toastsDuring(int seconds) {
        Words seen;
        for (int halfSecond = 0; halfSecond < seconds * 2; ++halfSecond) {
            // Two looks a second: 4 seconds make 8. A text is added when it differs from the last
            // one added, so a toast that stays up for several looks counts once, while gift,
            // request, gift would give three entries.
            wait(0.5);
            for (const char* text : {"Match results are in!", "Gift received!", "Request received!"}) {
                if (shows(text) && (seen.empty() || seen.back() != text)) {
                    seen.emplace_back(text);
                }
            }
        }
        return seen;
    }

    std::string me;
    std::string ada;
};

TEST_F(InboxTest, EveryKindOfItemIsAnsweredByItsButton) {
    // A kind missing from this map makes the lookup below throw, so a new kind in the samples
    // needs its button here.
    const std::map<Kind, const char*> buttons{
        {Kind::MATCH_RESULT, "Collect Result"},     {Kind::INVITATION, "Decline Challenge"},
        {Kind::GIFTED_CURRENCY, "Collect Gift"},    {Kind::CURRENCY_REQUEST, "Send Coins"},
        {Kind::LEADERBOARD_PRIZE, "Collect Prize"}, {Kind::FRIEND_REQUEST, "Accept Friend"},
        {Kind::BADGE_RECEIVED, "Collect Badge"},    {Kind::RAFFLE_PRIZE, "Collect Prize"}};
    server().control("makeSamples", {{"playerId", me}});
    openInbox();

    std::set<Kind> answered;
    // Ends when answering has emptied the list. An item that stayed would keep the loop going for
    // ever, which is why the check after each answer is an ASSERT that leaves the test.
    while (!InboxData::all.empty()) {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): answering takes it off the list
        const InboxDataPtr item = InboxData::all.front();
        // Relies on the first item of the data being the one shown in the first row.
        chooseInFirstRow(buttons.at(item->type));
        if (item->type == Kind::INVITATION) {
            choose("text:Yes");
        }
        ASSERT_THAT(InboxData::all, testing::Not(testing::Contains(item))) << enumName(item->type);
        ASSERT_THAT(dialogs(), ElementsAre("Inbox Dialog"));
        if (item->type == Kind::FRIEND_REQUEST) {
            EXPECT_TRUE(item->senderFriend->isActualFriend);
        }
        answered.insert(item->type);
    }
    // The set has as many kinds as the map only if the samples held each of the eight at least
    // once.
    EXPECT_EQ(answered.size(), buttons.size());
    EXPECT_TRUE(shows("Your inbox is empty."));
    EXPECT_FALSE(Friend::currentPlayer->badges.empty());
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), serverCoins());
}

// A name that opens a right-to-left override without closing it must not turn the row's own words around.
TEST_F(InboxTest, ASendersNameLeavesTheWordsAfterItReadingForwards) {
    // U+202E starts the override, and the name ends without the character that would close it.
    server().control("setPlayer", {{"playerId", ada}, {"name", "Ada\u202E"}});
    adaSends("giftCurrency", {{"friendId", me}, {"amount", 500}});
    adaAsksFor(2000);
    openInbox();
    for (const std::string words : {" sent a gift!", " is asking for"}) {
        const auto labels = Scene::root().getComponentsInChildren<Label>();
        const auto row = std::ranges::find_if(
            labels, [&](Label* label) { return label->plainText().find(words) != std::string::npos; });
        ASSERT_NE(row, labels.end()) << words;
        const size_t start = (*row)->plainText().find(words);
        // The words start with a space, so these are the carets before and after their first
        // letter. Reading forwards, x grows from one to the next; under an override still open it
        // would shrink.
        EXPECT_LT((*row)->caretRect(start + 1).x, (*row)->caretRect(start + 2).x) << words;
    }
}

TEST_F(InboxTest, AChallengeIsKeptOnNoAndStartsItsMatchOnAccept) {
    adaChallenges();
    openInbox();
    EXPECT_TRUE(shows("Challenged by <b>Ada"));
    choose("node:Decline Challenge");
    // Answering No must leave the row as it was, since the next tap accepts the same challenge.
    choose("text:No");
    choose("node:Accept Challenge");

    ASSERT_TRUE(Game::instance);
    EXPECT_EQ(Game::instance->gameType, GameType::TIMED);
    EXPECT_NE(Game::instance->matchId, "");
    EXPECT_THAT(dialogs(), ElementsAre());
    EXPECT_EQ(InboxData::inboxMessageCount(), 0);
    expectCoins(START_COINS - WAGER);
}

TEST_F(InboxTest, WhatThePlayerCannotAffordIsNotSent) {
    adaChallenges();
    adaAsksFor(5000);
    openInbox();
    // Only the app's balance drops, to 999, one coin short of the wager. The server still holds
    // 10000 and would have let both through, so the refusals come from the app.
    PlayerData::setStatBalance(PlayerStat::coins, WAGER - 1);

    choose("node:Accept Challenge");
    EXPECT_TRUE(shows("Insufficient coins"));
    choose("text:OK");
    choose("node:Send Coins");
    EXPECT_TRUE(shows("You don't have enough coins to fulfill this request."));
    EXPECT_EQ(InboxData::inboxMessageCount(), 2);
    EXPECT_EQ(serverCoins(), START_COINS);
}

TEST_F(InboxTest, CoinsSentWhileAGiftIsInTheAirStaySent) {
    adaSends("giftCurrency", {{"friendId", me}, {"amount", 500}});
    adaAsksFor(2000);
    openInbox();
    // A tap and a short wait stop the test while the gift is still flying: half a second in, its
    // 500 coins are not yet in the balance.
    tap("node:Collect Gift");
    wait(0.5);
    ASSERT_EQ(PlayerData::getBalance(PlayerStat::coins), START_COINS);

    tap("node:Send Coins");
    settle();
    // 10000 + 500 - 2000 = 8500. The landing gift has to add to the balance of that moment;
    // putting back a total worked out before the send would give 10500.
    expectCoins(START_COINS + 500 - 2000);
}

TEST_F(InboxTest, DecliningAfterAFailedSendKeepsTheCoins) {
    adaAsksFor(2000);
    openInbox();
    spoil("acknowledgeCurrencyRequest", "error");
    choose("node:Send Coins");
    dismissFailure();

    // After an error the server has not taken the first answer, so declining counts as a new one.
    // Both balances must be back at 10000, whatever the failed send did to the app's.
    choose("node:Decline Coins");
    EXPECT_EQ(InboxData::inboxMessageCount(), 0);
    expectCoins(START_COINS);
}

TEST_F(InboxTest, AcceptingAfterAFailedDeclineStartsTheMatch) {
    adaChallenges();
    openInbox();
    spoil("acknowledgeInvitation", "error");
    choose("node:Decline Challenge");
    choose("text:Yes");
    dismissFailure();

    // The failed decline must neither remove the row nor fix the answer: the acceptance that
    // follows is the one that counts.
    choose("node:Accept Challenge");
    EXPECT_TRUE(Game::isInProgress);
    EXPECT_FALSE(Loading::isVisible());
}

TEST_F(InboxTest, AnAcceptWhoseReplyWasLostIsRepeatedAtOnceAndPaidForOnce) {
    adaChallenges();
    openInbox();
    // One lost reply is made good by a resend, so no alert has to be closed here. The wager is
    // taken once, leaving 9000; a server that treated the resend as new would leave 8000.
    spoil("acknowledgeInvitation", "lost");
    choose("node:Accept Challenge");
    EXPECT_TRUE(Game::isInProgress);
    expectCoins(START_COINS - WAGER);
}

// The server takes the answer, and every reply to it and to its resends is lost. Whichever button is pressed next, the
// first answer is what the server has, and so what the player gets.
TEST_F(InboxTest, DecliningAChallengeWhoseAcceptanceWasLostStartsTheMatchPaidForOnce) {
    adaChallenges();
    openInbox();
    loseEveryReplyTo("acknowledgeInvitation", "node:Accept Challenge");
    // This tap ends up repeating the acceptance under its first call id and not sending a refusal,
    // which is what the count of answers below checks.
    choose("node:Decline Challenge");
    choose("text:Yes");
    EXPECT_TRUE(Game::isInProgress);
    EXPECT_FALSE(Loading::isVisible());
    expectCoins(START_COINS - WAGER);
    expectOneAnswer("acknowledgeInvitation");
}

// Nothing more is tapped: the app asks again while the player waits at the menu.
TEST_F(InboxTest, AnAcceptanceWhoseRepliesWereAllLostStartsItsMatchWhileThePlayerWaits) {
    adaChallenges();
    openInbox();
    // Spelled out instead of calling loseEveryReplyTo, which would open the inbox again; here the
    // player has to be left at the menu.
    Scenario::spoil("acknowledgeInvitation", "lost", 1 + APIManager::MAX_RESENDS);
    allowWarning("acknowledgeInvitation");
    choose("node:Accept Challenge");
    dismissFailure();
    ASSERT_TRUE(dialogs().empty());
    EXPECT_FALSE(Game::isInProgress);

    // Steps until the match starts by itself and fails if the limit runs out first.
    ASSERT_TRUE(harness().stepUntil([] { return Game::isInProgress; }, 60));
    expectCoins(START_COINS - WAGER);
    expectOneAnswer("acknowledgeInvitation");
    EXPECT_EQ(InboxData::inboxMessageCount(), 0);
}

TEST_F(InboxTest, DecliningACoinRequestWhoseCoinsWereSentShowsThemSent) {
    adaAsksFor(2000);
    openInbox();
    loseEveryReplyTo("acknowledgeCurrencyRequest", "node:Send Coins");
    choose("node:Decline Coins");
    EXPECT_EQ(InboxData::inboxMessageCount(), 0);
    // Though Decline was pressed last, the 2000 coins are gone on both sides, once: 8000 are left.
    expectCoins(START_COINS - 2000);
    expectOneAnswer("acknowledgeCurrencyRequest");
}

// A badge or a friend is the player's once the server has taken the answer, though no reply said so.
TEST_F(InboxTest, ABadgeOrFriendWhoseRepliesWereAllLostIsTakenByTheNextTap) {
    // Bea is made without being a friend, so her request has something to change.
    const std::string bea = makePlayer({{"name", "Bea"}});
    callAs(bea, "requestFriend", {{"friendId", me}});
    // Gives the player the coins for the badge, whose purchase then puts an item in the inbox.
    server().control("setPlayer", {{"playerId", me}, {"balances", Dictionary{{"coins", 50000}}}});
    callAs(me, "buyBadge", {{"badgeId", 12}});
    openInbox();
    ASSERT_EQ(InboxData::inboxMessageCount(), 2);

    loseEveryReplyTo("acknowledgeFriendRequest", "node:Accept Friend");
    // The helper has already pressed this button once, in vain. The second press fetches the
    // outcome of the first, and the single call id shows that nothing new was asked.
    choose("node:Accept Friend");
    EXPECT_THAT(dialogs(), ElementsAre("Inbox Dialog"));
    EXPECT_TRUE(Friend::find(bea)->isActualFriend);
    expectOneAnswer("acknowledgeFriendRequest");

    loseEveryReplyTo("acknowledgeBadgeReceived", "node:Collect Badge");
    choose("node:Collect Badge");
    EXPECT_THAT(dialogs(), ElementsAre("Inbox Dialog"));
    EXPECT_TRUE(Friend::currentPlayer->ownsBadge(BadgeType::find(12)));
    expectOneAnswer("acknowledgeBadgeReceived");
    EXPECT_EQ(InboxData::inboxMessageCount(), 0);
}

// Nothing more is tapped: what the app sends again while the player waits takes the gift out of the inbox too.
TEST_F(InboxTest, AGiftWhoseRepliesWereAllLostLeavesTheInboxOnceSettledWhileThePlayerWaits) {
    adaSends("giftCurrency", {{"friendId", me}, {"amount", 500}});
    openInbox();
    loseEveryReplyTo("acknowledgeCurrencyGift", "node:Collect Gift");
    // After the failure the gift is still listed, so its later disappearance is the work of the
    // app's own resend.
    ASSERT_EQ(InboxData::inboxMessageCount(), 1);

    ASSERT_TRUE(harness().stepUntil([] { return InboxData::inboxMessageCount() == 0; }, 60));
    settle();
    EXPECT_TRUE(shows("Your inbox is empty."));
    EXPECT_THAT(dialogs(), ElementsAre("Inbox Dialog"));
    expectCoins(START_COINS + 500);
    expectOneAnswer("acknowledgeCurrencyGift");
}

TEST_F(InboxTest, ARefusedChallengeRollsTheCurtainUpAndReturnsToTheInbox) {
    adaChallenges();
    openInbox();
    // Unlike an error, a refusal is an answer from the server, so it has an alert of its own and
    // the player goes back to the inbox with no game begun.
    spoil("acknowledgeInvitation", "refusal");
    choose("node:Accept Challenge");
    EXPECT_TRUE(shows("Failed to Join Match"));
    EXPECT_FALSE(Loading::isVisible());

    choose("text:OK");
    EXPECT_THAT(dialogs(), ElementsAre("Inbox Dialog"));
    EXPECT_FALSE(Game::isInProgress);
}

TEST_F(InboxTest, OnlyNewEventsAreAnnouncedAndMatchResultsNotTooOften) {
    // Two results in one batch share one toast.
    InboxData::processEvent({event("1", "match_result"), event("2", "match_result")});
    EXPECT_THAT(toastsDuring(4), ElementsAre("Match results are in!"));

    // Event 2 is known already, and event 3 comes 4 seconds after the last notice of results, too
    // soon for another.
    InboxData::processEvent({event("2", "match_result"), event("3", "match_result")});
    InboxData::processEvent({event("4", "badge_received", {{"badgeId", 999}})});
    EXPECT_THAT(toastsDuring(7), ElementsAre());
    // Four ids have come in, but the badge with the unknown id 999 is not listed and event 2 is
    // not counted twice.
    EXPECT_EQ(InboxData::inboxMessageCount(), 3);

    // Now 4 + 7 = 11 seconds have passed since the first notice, enough for results to be
    // announced again.
    InboxData::processEvent({event("5", "match_result")});
    InboxData::processEvent({event("6", "gifted_currency")});
    EXPECT_THAT(toastsDuring(7), ElementsAre("Match results are in!", "Gift received!"));

    // The reset empties the list, so event 6 is listed afresh, but what has been announced is
    // remembered and it raises no second toast.
    InboxData::resetStaticClassData();
    InboxData::processEvent({event("6", "gifted_currency")});
    EXPECT_THAT(toastsDuring(1), ElementsAre());
    EXPECT_EQ(InboxData::inboxMessageCount(), 1);
}

// Gifts that come while their notice is up or waiting for its turn are told by that one notice, not one after another.
TEST_F(InboxTest, ANoticeIsNotQueuedAgainWhileItIsUpOrWaiting) {
    InboxData::processEvent({event("1", "gifted_currency")});
    // The request gets its own notice while gifts 2 and 4 get none. A gift queued again would
    // appear as a third entry after the request.
    InboxData::processEvent({event("2", "gifted_currency"), event("3", "currency_request")});
    InboxData::processEvent({event("4", "gifted_currency")});
    EXPECT_THAT(toastsDuring(12), ElementsAre("Gift received!", "Request received!"));

    // Once the earlier notice has gone, a new gift is announced as usual.
    InboxData::processEvent({event("5", "gifted_currency")});
    EXPECT_THAT(toastsDuring(4), ElementsAre("Gift received!"));
}

TEST_F(InboxTest, ARowThatShowedARaceKeepsNothingOfIt) {
    openInbox();
    InboxData::processEvent(
        {event("1", "match_result", {{"game_type", 2}, {"player_count", 2}, {"prize_amount", 250}})});
    settle();
    // No times were sent, so they read as forfeits. The prize of 250 makes the button collect
    // instead of dismiss.
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Your Time:", "Opp. Time:", "Forfeit"}));
    EXPECT_FALSE(shows("Dismiss"));

    InboxData::resetStaticClassData();
    // The inbox stays open, so the new item has to overwrite a row that showed a race: scores
    // replace times, and without a prize the button becomes Dismiss.
    InboxData::processEvent({event("2", "match_result", {{"player_count", 4}, {"place", 3}, {"top_score", 1200}})});
    settle();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Your Score:", "Top Score:", "1,200", "3 of 4", "Dismiss"}));
    EXPECT_FALSE(shows("Collect"));
}

TEST_F(InboxTest, APrizeRowNamesItsBoardOrRaffleAndFallsBackToTheOtherAmount) {
    openInbox();
    // An amount of 0 gives way to the other field, so the first prize is 500, while 70 stands
    // against 9. A missing game type and raffle type 7 get texts for the unknown, and the board's
    // name keeps its tag.
    InboxData::processEvent(
        {event(
             "1", "leaderboard_prize",
             {{"game_type", 2}, {"type", "<b>Top"}, {"prize_amount", 0}, {"prizeAmount", 500}, {"currency", "coins"}}),
         event("2", "leaderboard_prize", {{"type", "Words"}, {"prize_amount", 70}, {"prizeAmount", 9}}),
         event("3", "raffle_prize", {{"type", 0}, {"prize_amount", 5}, {"currency", "hints"}}),
         event("4", "raffle_prize", {{"type", 7}})});
    settle();
    EXPECT_THAT(texts(), testing::IsSupersetOf({
                             "You won the weekly leaderboard for <b>Top in the progressive race game type!",
                             "You won the weekly leaderboard for Words in the unknown game type!",
                             "You won the weekly raffle for spelling 8-letter words!",
                             "You won an unknown raffle type. This shouldn't happen.",
                         }));
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Collect  500", "Collect  70", "Collect  5"}));
}

} // namespace
} // namespace brackwell
