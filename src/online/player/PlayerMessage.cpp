/*
 * Sends, receives and files the chat messages between the current player and others. A message
 * written here is filed and shown as pending at once, then sent. The server later hands it back
 * through processPlayerMessages, which matches it by id and settles it, while messages with other
 * ids go to receive. Both kinds are filed by addToCollections under the other player's record, and
 * the unread counts are worked out from those lists.
 */
#include "online/player/PlayerMessage.h"

#include "common/random/Random.h"
#include "engine/core/Log.h"
#include "online/Screens.h"
#include "online/api/APIManager.h"
#include "online/api/ServerTime.h"

namespace brackwell {
namespace {

// A reply can be lost after the server took the message, which it then hands back: that settles it.
bool sendPlayerMessageCallback(PlayerMessage& sent, bool success) {
    // A failed message stays in pendingMessages, so if the server hands it back later, the failure
    // mark is still cleared.
    if (!success && sent.isPendingResponse) {
        sent.isSendFailure = true;
        Screens::refreshChat();
    }
    return true;
}

} // namespace

PlayerMessage::PlayerMessage(std::string id, FriendPtr from, FriendPtr to, std::string message, DateTime timestamp)
    : id(std::move(id)), from(std::move(from)), to(std::move(to)), message(std::move(message)), timestamp(timestamp) {}

PlayerMessagePtr PlayerMessage::create(FriendPtr from, FriendPtr to, std::string message) {
    // The id is generated here rather than by the server, so the message can be recognised when it
    // comes back.
    const PlayerMessagePtr own(new PlayerMessage(Common::generateGuid(), std::move(from), std::move(to),
                                                 std::move(message), ServerTime::getDateTime()));
    own->isPendingResponse = true;
    // Registered before sending, so that the message is already known whenever it is handed back.
    pendingMessages.emplace(own->id, own);
    own->addToCollections();
    own->sendPlayerMessage();
    return own;
}

void PlayerMessage::sendPlayerMessage() {
    // Sending again reuses the same id and the same filed line; only the failure mark is taken
    // back first.
    isSendFailure = false;
    const auto onReply = [sent = shared_from_this()](const std::string&, const JSON&, bool success) {
        return sendPlayerMessageCallback(*sent, success);
    };
    APIManager::call("sendPlayerMessage", {UNOWNED, onReply},
                     {{"messageId", id}, {"toPlayerId", to->playerId}, {"message", message}});
}

std::string PlayerMessage::processPlayerMessages(const std::vector<JSON>& messageJsons) {
    // Ends as the timestamp of the last message in the list, or empty for an empty list.
    std::string last;
    for (const JSON& json : messageJsons) {
        last = json.getValue("timestamp", "");
        // extract finds and removes the entry in one step. The message is then updated in place,
        // so it isn't filed a second time.
        if (const auto pending = pendingMessages.extract(json.getValue("id", ""))) {
            pending.mapped()->isPendingResponse = false;
            pending.mapped()->isSendFailure = false;
            // Replaces the time taken at creation with the one from the server.
            pending.mapped()->timestamp = ServerTime::parseOrNow(last);
        } else {
            receive(json);
        }
    }
    Screens::refreshFriends();
    Screens::refreshChat();
    Screens::refreshCounters();
    return last;
}

void PlayerMessage::receive(const JSON& json) {
    const FriendPtr from = Friend::find(json.getValue("from_player_id", ""));
    const FriendPtr to = Friend::find(json.getValue("to_player_id", ""));
    // Both players must be on file, since a message is filed under a record; otherwise it is
    // dropped.
    if (from && to) {
        const PlayerMessagePtr received(new PlayerMessage(json.getValue("id", ""), from, to,
                                                          json.getValue("message", ""),
                                                          ServerTime::parseOrNow(json.getValue("timestamp", ""))));
        received->addToCollections();
    }
}

void PlayerMessage::addToCollections() {
    // The same message may arrive more than once, and only the first copy is filed.
    if (storedMessageIds.contains(id)) {
        return;
    }
    const FriendPtr& otherParty = from == Friend::currentPlayer ? to : from;
    // Holds only when the current player is both sender and receiver, which leaves no other party
    // to file the message under.
    if (otherParty == Friend::currentPlayer) {
        Log::error("PlayerMessage 'to' {0} and 'from' {1} are both not the current player.", to->playerId,
                   from->playerId);
        return;
    }
    allIndexedByFriend[otherParty].push_back(shared_from_this());
    // Noted only after the filing, so a refused message doesn't count as stored.
    storedMessageIds.insert(id);
}

const std::vector<PlayerMessagePtr>& PlayerMessage::getMessagesForFriend(const FriendPtr& player) {
    // An empty list that outlives the call, so that a reference can be returned for a player
    // without messages.
    static const std::vector<PlayerMessagePtr> NONE;
    const auto found = allIndexedByFriend.find(player);
    return found == allIndexedByFriend.end() ? NONE : found->second;
}

int PlayerMessage::getUnreadMessageCountForFriend(const FriendPtr& player) {
    return static_cast<int>(
        std::ranges::count_if(getMessagesForFriend(player), [&player](const PlayerMessagePtr& line) {
            // Own messages don't count, nor does one stamped exactly at the last read time. Read
            // up to 10:00, lines from the other player at 9:50 and 10:05 give 1.
            return line->from != Friend::currentPlayer && line->timestamp > player->lastReadMessageTimestamp();
        }));
}

int PlayerMessage::getUnreadMessageCountTotal() {
    int total = 0;
    // Friend::all leaves out non-friends, so their messages don't add to the total. The current
    // player is in it but adds 0, as no message is filed under that record.
    for (const FriendPtr& player : Friend::all) {
        total += getUnreadMessageCountForFriend(player);
    }
    return total;
}

void PlayerMessage::resetStaticClassData() {
    storedMessageIds.clear();
    allIndexedByFriend.clear();
    pendingMessages.clear();
}

} // namespace brackwell
