// A player's inbox. An event rides on every reply until the player answers it, and what it gives is paid only then.
#pragma once

#include "core/Context.h"

namespace brackwell::server {

namespace EventType {
constexpr std::string_view MATCH_RESULT = "match_result";
constexpr std::string_view INVITATION = "invitation";
constexpr std::string_view GIFTED_CURRENCY = "gifted_currency";
constexpr std::string_view CURRENCY_REQUEST = "currency_request";
constexpr std::string_view LEADERBOARD_PRIZE = "leaderboard_prize";
constexpr std::string_view RAFFLE_PRIZE = "raffle_prize";
constexpr std::string_view FRIEND_REQUEST = "friend_request";
constexpr std::string_view FRIEND_ADDED = "friend_added";
constexpr std::string_view BADGE_RECEIVED = "badge_received";
} // namespace EventType

struct Event {
    std::string_view type;
    std::string senderId;
    std::string matchId;
    std::string currency;
    int64_t amount = 0;
    Dictionary data;
};

namespace Events {

void send(const Context& context, const std::string& playerId, const Event& event);

// The "events" of a reply, oldest first.
ValueList waitingFor(const Context& context, const std::string& playerId);

// Removes an event and gives it back, or nothing when it has gone already. It is a bad request to name another
// player's event, or one of another type.
std::optional<Event> take(const Context& context, const std::string& playerId, const std::string& eventId,
                          std::initializer_list<std::string_view> types);

bool isWaiting(const Context& context, const std::string& playerId, std::string_view type, const std::string& senderId);
// Removes the events of that type that either player sent to the other.
void withdraw(const Context& context, std::string_view type, const std::string& oneId, const std::string& otherId);

} // namespace Events
} // namespace brackwell::server
