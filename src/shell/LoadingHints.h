// The advice that the curtain shows before a game. Hints for the game's type take turns with general tips, and each
// list is walked in order from a random place.
#pragma once

#include "online/scores/GameType.h"

#include <string>

namespace brackwell::LoadingHints {

// A heading line, and the next hint.
std::string getGameHint(GameType gameType);

} // namespace brackwell::LoadingHints
