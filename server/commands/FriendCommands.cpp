// Making and losing friends, and what only friends may do: gifts, coin requests and chat.
#include "commands/Command.h"
#include "rules/Balances.h"
#include "rules/Events.h"
#include "rules/Friends.h"
#include "rules/Players.h"

namespace brackwell::server {
namespace {

// The chat field takes 200 characters, and a character is at most 4 bytes. Anything longer no player could type.
constexpr size_t MAX_MESSAGE_BYTES = 800;
// A scanned code may hold anything.
constexpr size_t MAX_SCANNED_BYTES = 8192;
// The most that one gift, or one request for coins, may name.
constexpr int64_t MAX_GIFT = 1'000'000;

// For adding a friend, so it asks only that the player exists and isn't the caller. namedFriend is
// the stricter test, for what needs a friendship already.
std::string otherPlayer(const Call& call) {
    const std::string playerId = call.args.text("friendId", MAX_SCANNED_BYTES);
    if (playerId == call.playerId) {
        throw Refusal("You can't be your own friend.");
    }
    if (!Players::exists(call, playerId)) {
        throw Refusal("That player couldn't be found.");
    }
    return playerId;
}

std::string namedFriend(const Call& call) {
    const std::string friendId = call.args.text("friendId");
    if (!Friends::areFriends(call, call.playerId, friendId)) {
        throw Refusal("That player is not your friend.");
    }
    return friendId;
}

// Showing a code is consent enough, so the two are friends at once.
Dictionary addFriend(const Call& call) {
    const std::string friendId = otherPlayer(call);
    Friends::linkAndTell(call, call.playerId, friendId);
    // The profile goes back with the reply, so the client can show the new friend without asking
    // again.
    const Row profile = Players::profile(call, friendId);
    return {{"accepted", true},
            {"friend_name", profile.text("name")},
            {"friend_avatar_index", profile.number("avatar_index")},
            {"xp", profile.number("xp")},
            {"badges", profile.text("badges")}};
}

// Two requests that cross make a friendship. If A asks B, B's inbox gets a request and A is told
// "accepted": false. If B then asks A while that request waits, B's own inbox shows A's wish, and
// addFriend links them at once. Asking someone who is a friend already also goes through
// addFriend, and so is answered as accepted.
Dictionary requestFriend(const Call& call) {
    const std::string friendId = otherPlayer(call);
    if (Friends::areFriends(call, call.playerId, friendId) ||
        Events::isWaiting(call, call.playerId, EventType::FRIEND_REQUEST, friendId)) {
        return addFriend(call);
    }
    // Asking again while the first request still waits sends nothing, so the inbox doesn't fill
    // with copies.
    if (!Events::isWaiting(call, friendId, EventType::FRIEND_REQUEST, call.playerId)) {
        Events::send(call, friendId, {.type = EventType::FRIEND_REQUEST, .senderId = call.playerId});
    }
    return {{"accepted", false}};
}

Dictionary removeFriend(const Call& call) {
    Friends::unlink(call, call.playerId, call.args.text("friendId"));
    return {};
}

// The lower bound matters: with a negative amount, a gift would run the wrong way.
int64_t coinAmount(const Call& call) {
    requireCoins(call);
    return call.args.number("amount", 1, MAX_GIFT);
}

Dictionary giftCurrency(const Call& call) {
    const int64_t amount = coinAmount(call);
    Friends::giveCoins(call, call.playerId, namedFriend(call), amount);
    // Read after the gift, so the client gets what the giver has left.
    return Balances::report(call, call.playerId);
}

// No coins move here. The event carries the amount, and acknowledgeCurrencyRequest pays it if the
// friend agrees.
Dictionary requestCurrency(const Call& call) {
    const int64_t amount = coinAmount(call);
    const std::string friendId = namedFriend(call);
    // One request may wait per friend. The friend's answer takes the event away, whether they pay
    // or decline, and a new request can follow.
    if (Events::isWaiting(call, friendId, EventType::CURRENCY_REQUEST, call.playerId)) {
        throw Refusal("Your last request to this friend hasn't been answered yet.");
    }
    Events::send(call, friendId,
                 {.type = EventType::CURRENCY_REQUEST,
                  .senderId = call.playerId,
                  .currency = std::string(Stat::COINS),
                  .amount = amount});
    return {};
}

// The chat knows only success and failure, so there is no refusal here.
Dictionary sendPlayerMessage(const Call& call) {
    const std::string friendId = call.args.text("toPlayerId");
    // A BadRequest reaches the client under "error", whereas a Refusal would arrive as a normal
    // "response".
    if (!Friends::areFriends(call, call.playerId, friendId)) {
        throw BadRequest("Messages go only to friends.");
    }
    Friends::storeMessage(call, call.args.text("messageId"), call.playerId, friendId,
                          call.args.text("message", MAX_MESSAGE_BYTES));
    return {};
}

} // namespace

// All of these change something, so runOnce keeps their answers: a gift repeated under the same
// call id isn't paid twice. All need a player too, so call.playerId is never empty in them.
Commands friendCommands() {
    return {
        {"addFriend", addFriend, Effect::CHANGES},
        {"requestFriend", requestFriend, Effect::CHANGES},
        {"removeFriend", removeFriend, Effect::CHANGES},
        {"giftCurrency", giftCurrency, Effect::CHANGES},
        {"requestCurrency", requestCurrency, Effect::CHANGES},
        {"sendPlayerMessage", sendPlayerMessage, Effect::CHANGES},
    };
}

} // namespace brackwell::server
