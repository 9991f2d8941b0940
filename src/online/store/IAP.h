// What can be bought in the app, and at which price.
#pragma once

namespace brackwell::IAP {

inline constexpr int DEFAULT_AVATAR_COIN_COST = 10000;
// Set by each start-up reply.
inline int AVATAR_COIN_COST = DEFAULT_AVATAR_COIN_COST;

} // namespace brackwell::IAP
