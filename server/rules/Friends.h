// Friendships, which always hold in both directions, and the gifts and chat that pass between friends.
#pragma once

#include "core/Context.h"

namespace brackwell::server::Friends {

bool areFriends(const Context& context, const std::string& oneId, const std::string& otherId);
// Also withdraws the friend requests between the two.
void link(const Context& context, const std::string& oneId, const std::string& otherId);
// Links them and tells the friend, who was not there to see it.
void linkAndTell(const Context& context, const std::string& playerId, const std::string& friendId);
// Whether somebody has become a friend whom the player's client has yet to acknowledge.
bool hasUntoldFriend(const Context& context, const std::string& playerId);
void unlink(const Context& context, const std::string& oneId, const std::string& otherId);

// Takes the coins at once; the friend collects them from the inbox.
void giveCoins(const Context& context, const std::string& playerId, const std::string& friendId, int64_t amount);

// A message whose id is known already is not stored again.
void storeMessage(const Context& context, const std::string& id, const std::string& fromId, const std::string& toId,
                  const std::string& text);
// The "playerMessages" of a reply, oldest first. An empty time stamp asks for all that are kept.
ValueList messagesAfter(const Context& context, const std::string& playerId, const std::string& timestamp);
void forgetOldMessages(const Context& context);

} // namespace brackwell::server::Friends
