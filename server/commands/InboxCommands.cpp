// Answers to events. An event leaves the inbox in the same transaction that pays for it, so it pays once.
#include "commands/Command.h"
#include "rules/Badges.h"
#include "rules/Balances.h"
#include "rules/Events.h"
#include "rules/Friends.h"
#include "rules/Matches.h"
#include "rules/Players.h"

namespace brackwell::server {
namespace {

// Removes the event from the caller's inbox and hands it over. The types say which kinds of event
// the command may answer, so that each kind is settled by its own rules.
Event takeEvent(const Call& call, std::initializer_list<std::string_view> types) {
    std::optional<Event> event = Events::take(call, call.playerId, call.args.text("eventId"), types);
    if (!event) {
        // Seen when another device has answered already. A repeat under the same call id doesn't
        // get here, since runOnce gives it the first answer.
        throw Refusal("This is no longer in your inbox.");
    }
    // *event is not a local variable's name, so without the move it would be copied.
    return std::move(*event);
}

// The currency and the amount come from the stored event. The request only says which event it is.
Dictionary collect(const Call& call, std::initializer_list<std::string_view> types) {
    const Event event = takeEvent(call, types);
    Balances::add(call, call.playerId, event.currency, event.amount);
    return Balances::report(call, call.playerId, event.currency);
}

Dictionary acknowledgeResult(const Call& call) {
    return collect(call, {EventType::MATCH_RESULT});
}

Dictionary acknowledgeCurrencyGift(const Call& call) {
    return collect(call, {EventType::GIFTED_CURRENCY});
}

Dictionary acknowledgePrize(const Call& call) {
    return collect(call, {EventType::LEADERBOARD_PRIZE, EventType::RAFFLE_PRIZE});
}

// Taking the invitation and joining share a transaction, so if join throws, the exception passes
// out through both.
Dictionary acknowledgeInvitation(const Call& call) {
    const Event invitation = takeEvent(call, {EventType::INVITATION});
    if (call.args.flag("declined")) {
        Matches::close(call, invitation.matchId);
        return {{"declined", true}};
    }
    return Matches::join(call, invitation.matchId, call.playerId);
}

Dictionary acknowledgeCurrencyRequest(const Call& call) {
    const Event request = takeEvent(call, {EventType::CURRENCY_REQUEST});
    if (!call.args.flag("declined")) {
        // The usual roles are turned round: the caller pays, and the player who sent the event
        // receives.
        Friends::giveCoins(call, call.playerId, request.senderId, request.amount);
    }
    return Balances::report(call, call.playerId);
}

Dictionary acknowledgeFriendRequest(const Call& call) {
    const Event request = takeEvent(call, {EventType::FRIEND_REQUEST});
    if (!call.args.flag("declined")) {
        Friends::linkAndTell(call, call.playerId, request.senderId);
    }
    // The sender's profile is returned even when the request was declined.
    return Players::profile(call, request.senderId).columns;
}

Dictionary acknowledgeBadgeReceived(const Call& call) {
    const JSON data(takeEvent(call, {EventType::BADGE_RECEIVED}).data);
    // A "badgeId" missing from the event's data is read as 0.
    Badges::give(call, call.playerId, data.getValue("badgeId", 0));
    return {};
}

// The client sends this unasked for each new friend that a reply names, perhaps twice for the same one.
Dictionary acknowledgeEvent(const Call& call) {
    // Calls take directly and ignores its result, because takeEvent would refuse the second
    // acknowledgement of the same friend.
    Events::take(call, call.playerId, call.args.text("eventId"), {EventType::FRIEND_ADDED});
    return {};
}

} // namespace

Commands inboxCommands() {
    return {
        {"acknowledgeResult", acknowledgeResult, Effect::CHANGES},
        {"acknowledgeCurrencyGift", acknowledgeCurrencyGift, Effect::CHANGES},
        {"acknowledgePrize", acknowledgePrize, Effect::CHANGES},
        {"acknowledgeInvitation", acknowledgeInvitation, Effect::CHANGES},
        {"acknowledgeCurrencyRequest", acknowledgeCurrencyRequest, Effect::CHANGES},
        {"acknowledgeFriendRequest", acknowledgeFriendRequest, Effect::CHANGES},
        {"acknowledgeBadgeReceived", acknowledgeBadgeReceived, Effect::CHANGES},
        // Its reply would announce once more the new friends whose acknowledgements are still on their way.
        {"acknowledgeEvent", acknowledgeEvent, Effect::CHANGES, Caller::PLAYER, News::WITHHELD},
    };
}

} // namespace brackwell::server
