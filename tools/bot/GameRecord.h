// For checking that two ways of playing a game lead to the same place: a replay and its original, or a game that was
// interrupted and one that was not. All of these work on the game of this process.
#pragma once

#include "driver/DriverOperations.h"

namespace brackwell::GameRecord {

// All that decides how the game will go on, a line for each thing: board, tiles, bonuses, meters, streams, words and
// score. The order of the tiles and the clock are left out.
Words position();

// The seed and the moves so far, as another device would receive them.
JSON replay();
// Starts the replay from the menu, and runs it up to its game-over dialog.
void watch(DriverOperations& driver, const JSON& replay);

} // namespace brackwell::GameRecord
