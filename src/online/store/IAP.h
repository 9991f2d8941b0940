// What can be bought in the app, and at which price.
#pragma once

namespace brackwell::IAP {

// Set by each start-up reply.
inline int AVATAR_COIN_COST = 10000;

} // namespace brackwell::IAP
