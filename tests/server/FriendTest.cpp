/*
 * Checks what two players can do to each other: become friends, move coins and chat. Many steps
 * pass through events: one player's command leaves an event with the other, event() reads it from
 * checkEvents, and idOf() turns it into the arguments of the acknowledging command. ok, refused
 * and error tell apart a success, a refusal within a valid reply and a bad call.
 */
#include "ServerTest.h"

namespace brackwell::server {
namespace {

class ServerFriends : public ServerTest {
protected:
    size_t friendCount(const std::string& player) { return ok(player, "startup").getJsonArray("friends").size(); }
    static Dictionary coinsFor(const std::string& player, int64_t amount) {
        return {{"friendId", player}, {"currency", "coins"}, {"amount", amount}};
    }
};

TEST_F(ServerFriends, ARequestNeedsAnAnswerButAScannedCodeDoesNot) {
    ok(ann, "requestFriend", {{"friendId", bob}});
    // A second request while the first waits adds no event: event() below insists on exactly one.
    EXPECT_FALSE(ok(ann, "requestFriend", {{"friendId", bob}}).getValue("accepted", true));
    ok(bob, "acknowledgeFriendRequest", merged(idOf(event(bob, "friend_request")), {{"declined", true}}));
    EXPECT_EQ(friendCount(ann), 0u);

    ok(ann, "requestFriend", {{"friendId", bob}});
    ok(bob, "acknowledgeFriendRequest", idOf(event(bob, "friend_request")));
    const JSON added = event(ann, "friend_added");
    EXPECT_EQ(added.getValue("data.playerId", ""), bob);
    ok(ann, "acknowledgeEvent", idOf(added));
    ok(ann, "acknowledgeEvent", idOf(added));
    // Removal by one side ends the friendship for both.
    ok(bob, "removeFriend", {{"friendId", ann}});
    EXPECT_EQ(friendCount(ann), 0u);

    ok(ann, "requestFriend", {{"friendId", bob}});
    // Ann has already asked, so Bob's own request counts as his answer: they are friends at once
    // and the waiting request goes.
    EXPECT_EQ(ok(bob, "requestFriend", {{"friendId", ann}}).getValue("friend_name", ""), "Ann");
    EXPECT_TRUE(events(bob, "friend_request").empty());

    refused(ann, "addFriend", {{"friendId", "https://some.other/barcode"}});
    refused(ann, "addFriend", {{"friendId", ann}});
    EXPECT_TRUE(ok(makePlayer(), "addFriend", {{"friendId", ann}}).getValue("accepted", false));
    EXPECT_EQ(friendCount(ann), 2u);
}

TEST_F(ServerFriends, CoinsMoveOnlyBetweenFriendsAndNeverBelowZero) {
    refused(ann, "giftCurrency", coinsFor(bob, 1000));
    refused(ann, "requestCurrency", coinsFor(bob, 1000));
    befriend(ann, bob);
    error(ann, "giftCurrency", coinsFor(bob, -1000));
    EXPECT_EQ(refused(ann, "giftCurrency", coinsFor(bob, START_COINS + 1)).getValue("balance", 0), START_COINS);

    // Asks for more than Bob owns. The refused acknowledgement leaves the request waiting, so the
    // same id works once Ann's gift has raised his balance to 2 * START_COINS.
    ok(ann, "requestCurrency", coinsFor(bob, 2 * START_COINS));
    const Dictionary request = idOf(event(bob, "currency_request"));
    refused(bob, "acknowledgeCurrencyRequest", request);
    EXPECT_EQ(ok(ann, "giftCurrency", coinsFor(bob, START_COINS)).getValue("balance", -1), 0);
    // A gift can be collected only by its own command; a plain acknowledgement that dropped the
    // event would lose the coins.
    error(bob, "acknowledgeEvent", idOf(event(bob, "gifted_currency")));
    error(bob, "acknowledgeCurrencyGift", request);
    ok(bob, "acknowledgeCurrencyGift", idOf(event(bob, "gifted_currency")));
    EXPECT_EQ(ok(bob, "acknowledgeCurrencyRequest", request).getValue("balance", -1), 0);
    EXPECT_EQ(event(ann, "gifted_currency").getValue("data.amount", 0), 2 * START_COINS);
    // Both balances are 0 here, and the whole sum sits in Ann's uncollected gift.
    EXPECT_EQ(coinsInTheWorld(), 2 * START_COINS);

    ok(bob, "requestCurrency", coinsFor(ann, 1000));
    ok(ann, "acknowledgeCurrencyRequest", merged(idOf(event(ann, "currency_request")), {{"declined", true}}));
    EXPECT_TRUE(events(bob, "gifted_currency").empty());
    ok(bob, "requestCurrency", coinsFor(ann, 1000));
    ok(ann, "removeFriend", {{"friendId", bob}});
    EXPECT_TRUE(events(ann, "currency_request").empty());
}

TEST_F(ServerFriends, ChatDeliversEachMessageOnceEvenWithinOneSecond) {
    const auto message = [&](const char* id) {
        return Dictionary{{"messageId", id}, {"toPlayerId", bob}, {"message", "<b>\"hi\"</b>"}};
    };
    const auto fetch = [&](const std::string& player, const Dictionary& arguments = {}) {
        return ok(player, "checkEvents", arguments).getJsonArray("playerMessages");
    };
    error(ann, "sendPlayerMessage", message("one"));
    befriend(ann, bob);
    EXPECT_TRUE(ok(ann, "sendPlayerMessage", message("one")).hasKey("playerMessages"));
    const JSON first = fetch(bob).at(0);
    EXPECT_EQ(first.getValue("message", ""), "<b>\"hi\"</b>");

    ok(ann, "sendPlayerMessage", message("one"));
    ok(ann, "sendPlayerMessage", message("two"));
    // The clock stands still, so both messages fall within the same second, and the timestamp must
    // still tell them apart. The repeat of message one must add nothing.
    const auto newer = fetch(bob, {{"messagesAfterTimestamp", first.getValue("timestamp", "")}});
    ASSERT_EQ(newer.size(), 1u);
    EXPECT_EQ(newer[0].getValue("id", ""), "two");

    const auto withText = [&](const std::string& text) {
        return Dictionary{{"messageId", "long"}, {"toPlayerId", bob}, {"message", text}};
    };
    error(ann, "sendPlayerMessage", withText(std::string(801, 'w')));
    ok(ann, "sendPlayerMessage", withText(std::string(800, 'w')));

    EXPECT_TRUE(fetch(bob, {{"sendMessages", "0"}}).empty());
    EXPECT_TRUE(fetch(makePlayer()).empty());
    control.advanceClock(8 * Calendar::DAY);
    EXPECT_TRUE(fetch(bob).empty());
}

TEST_F(ServerFriends, ANewFriendsFirstMessageDoesNotOvertakeTheNewsOfTheFriendship) {
    const Dictionary withoutEvents{{"sendEvents", "0"}};
    ok(ann, "addFriend", {{"friendId", bob}});
    ok(ann, "sendPlayerMessage", {{"messageId", "first"}, {"toPlayerId", bob}, {"message", "Hello"}});
    // This reply carries no events, so Bob would get a message from someone he does not yet know
    // as a friend. It must wait until a reply brings friend_added as well, or until that event is
    // acknowledged.
    EXPECT_FALSE(ok(bob, "useWordHint", withoutEvents).hasKey("playerMessages"));
    EXPECT_TRUE(ok(bob, "checkEvents").hasKey("playerMessages"));

    ok(bob, "acknowledgeEvent", idOf(event(bob, "friend_added")));
    EXPECT_TRUE(ok(bob, "useWordHint", withoutEvents).hasKey("playerMessages"));
}

} // namespace
} // namespace brackwell::server
