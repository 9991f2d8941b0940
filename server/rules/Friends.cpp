/*
 * Stores a friendship as two rows, one for each direction, and sends news and gifts through the
 * inbox, while chat has a table of its own. link and unlink write or delete both rows together and
 * withdraw the events that the change makes pointless.
 */
#include "rules/Friends.h"

#include "core/Calendar.h"
#include "rules/Balances.h"
#include "rules/Events.h"

#include <algorithm>

namespace brackwell::server::Friends {

bool areFriends(const Context& context, const std::string& oneId, const std::string& otherId) {
    // One direction is enough to ask for, since link writes both rows and unlink deletes both.
    return context.db.exists("SELECT 1 FROM friends WHERE player_id = ? AND friend_id = ?", {oneId, otherId});
}

void link(const Context& context, const std::string& oneId, const std::string& otherId) {
    context.db.run("INSERT OR IGNORE INTO friends VALUES (?1, ?2), (?2, ?1)", {oneId, otherId});
    Events::withdraw(context, EventType::FRIEND_REQUEST, oneId, otherId);
}

void linkAndTell(const Context& context, const std::string& playerId, const std::string& friendId) {
    // Asked before link, after which the answer would be yes in any case. A second call thus sends
    // no second event.
    if (!areFriends(context, playerId, friendId)) {
        link(context, playerId, friendId);
        Events::send(context, friendId, {.type = EventType::FRIEND_ADDED, .senderId = playerId});
    }
}

bool hasUntoldFriend(const Context& context, const std::string& playerId) {
    return context.db.exists("SELECT 1 FROM events WHERE player_id = ? AND type = ?",
                             {playerId, EventType::FRIEND_ADDED});
}

void unlink(const Context& context, const std::string& oneId, const std::string& otherId) {
    context.db.run("DELETE FROM friends WHERE player_id IN (?1, ?2) AND friend_id IN (?1, ?2)", {oneId, otherId});
    Events::withdraw(context, EventType::FRIEND_ADDED, oneId, otherId);
    // Gifts are not withdrawn: their coins have left the giver already and would be lost.
    Events::withdraw(context, EventType::CURRENCY_REQUEST, oneId, otherId);
}

void giveCoins(const Context& context, const std::string& playerId, const std::string& friendId, int64_t amount) {
    // Comes first, because a refusal here must leave no gift in the friend's inbox.
    Balances::spendCoins(context, playerId, amount);
    Events::send(context, friendId,
                 {.type = EventType::GIFTED_CURRENCY,
                  .senderId = playerId,
                  .currency = std::string(Stat::COINS),
                  .amount = amount});
}

void storeMessage(const Context& context, const std::string& id, const std::string& fromId, const std::string& toId,
                  const std::string& text) {
    // Clients ask for what came after the last time stamp they saw, so no two messages may share one.
    const int64_t microseconds =
        std::max(context.now * Calendar::MICROSECONDS, context.db.number("SELECT max(microseconds) + 1 FROM messages"));
    // With both the clock and the newest message at 5000000, the new message gets 5000001. A known
    // id keeps its first text and time.
    context.db.run("INSERT OR IGNORE INTO messages VALUES (?, ?, ?, ?, ?)", {id, fromId, toId, text, microseconds});
}

ValueList messagesAfter(const Context& context, const std::string& playerId, const std::string& timestamp) {
    ValueList messages;
    for (Row& message : context.db.rows(
             "SELECT * FROM messages WHERE ? IN (from_player_id, to_player_id) ORDER BY microseconds", {playerId})) {
        // This compares text, so the caller's time stamp must have the format of
        // formatMicroseconds, and that format must sort by time.
        if (const std::string sent = Calendar::formatMicroseconds(message.number("microseconds")); sent > timestamp) {
            message.columns.erase("microseconds");
            message.columns["timestamp"] = sent;
            messages.emplace_back(std::move(message.columns));
        }
    }
    return messages;
}

void forgetOldMessages(const Context& context) {
    const int64_t oldest = context.now - context.economy.playerMessageDays * Calendar::DAY;
    // A message exactly at the limit stays.
    context.db.run("DELETE FROM messages WHERE microseconds < ?", {oldest * Calendar::MICROSECONDS});
}

} // namespace brackwell::server::Friends
