// One chat message between the current player and another, and the store of all that the client has seen. An own
// message shows at once, and is confirmed when the server hands it back with a later reply.
#pragma once

#include "online/player/Friend.h"

#include <set>

namespace brackwell {

class PlayerMessage;

using PlayerMessagePtr = std::shared_ptr<PlayerMessage>;

class PlayerMessage : public std::enable_shared_from_this<PlayerMessage> {
public:
    // Makes, stores and sends an own message.
    static PlayerMessagePtr create(FriendPtr from, FriendPtr to, std::string message);
    // Sends it again, after a failure.
    void sendPlayerMessage();

    // Takes a reply's "playerMessages", and gives the time stamp of the last.
    static std::string processPlayerMessages(const std::vector<JSON>& messageJsons);
    // Oldest first; empty when there has been no conversation.
    static const std::vector<PlayerMessagePtr>& getMessagesForFriend(const FriendPtr& player);
    static int getUnreadMessageCountForFriend(const FriendPtr& player);
    // Leaves out non-friends.
    static int getUnreadMessageCountTotal();
    static void resetStaticClassData();

    std::string id;
    FriendPtr from;
    FriendPtr to;
    // As it was typed: escape it for a label.
    std::string message;
    DateTime timestamp;
    bool isPendingResponse = false;
    bool isSendFailure = false;

private:
    PlayerMessage(std::string id, FriendPtr from, FriendPtr to, std::string message, DateTime timestamp);

    static void receive(const JSON& json);
    void addToCollections();

    static inline std::set<std::string> storedMessageIds;
    static inline std::map<FriendPtr, std::vector<PlayerMessagePtr>> allIndexedByFriend;
    static inline std::map<std::string, PlayerMessagePtr> pendingMessages;
};

} // namespace brackwell
