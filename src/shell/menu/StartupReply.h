// Hands each piece of the start-up reply to its owner. The three steps run in this order.
#pragma once

#include "common/json/JSON.h"

namespace brackwell::StartupReply {

// What is the same for every player: prices, prizes, tiers, the word list and the server's clock.
void applySystem(const JSON& system);
// Who the player is, and whom they know.
void applyProfile(const JSON& player, const std::vector<JSON>& friends);
// What needs a player id, since it may talk back to the server.
void applyProgress(const JSON& player);

} // namespace brackwell::StartupReply
