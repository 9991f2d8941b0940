// Shows what a reported result has earned, one thing after another, while the player is back at the menu. Each step
// gives way when a new game has begun.
#pragma once

#include "common/json/JSON.h"
#include "engine/core/Task.h"
#include "online/scores/GameType.h"

namespace brackwell::Rewards {

// Of a word-block game: coins, raffle tickets, books and a new personal best.
Task<> doStuffAfterDialogsClose(GameType gameType, bool isSinglePlayer, JSON reply);
// Of a word-guess game. It does not wait for open dialogs.
Task<> doDailyBonusStuffAfterDialogsClose(JSON reply);

} // namespace brackwell::Rewards
