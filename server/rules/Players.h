// Making, describing and deleting players.
#pragma once

#include "core/Context.h"

namespace brackwell::server::Players {

// Returns the new player's id.
std::string create(const Context& context);
bool exists(const Context& context, const std::string& playerId);

// What anybody may know of a player: "player_id", "name", "avatar_index", "xp" and "badges".
Row profile(const Context& context, const std::string& playerId);
// What the player's own client is told.
Dictionary describe(const Context& context, const std::string& playerId);

// Forgets the player. Their opponents are paid and the senders of uncollected gifts get them back.
void remove(const Context& context, const std::string& playerId);

} // namespace brackwell::server::Players
