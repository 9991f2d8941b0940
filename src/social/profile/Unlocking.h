// What buying an avatar and buying a badge share: asking the player, and then paying on the server.
#pragma once

#include "presentation/dialogs/DialogInfo.h"

namespace brackwell::Unlocking {

// What the player reads along the way, and the command that pays.
struct Goods {
    const char* noun;
    const char* questionTitle;
    const char* command;
    // Completes the store's "You don't have 1,000 to ...".
    const char* storeReason;
};

// Asks a player who has the coins, and sends any other to the store. After a yes, sends the command with `args`;
// `buyCallback` runs once it is granted.
void offer(const Goods& goods, int price, Dictionary args, Callback<void()> buyCallback);

} // namespace brackwell::Unlocking
