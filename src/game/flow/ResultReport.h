// The arguments of the "finishGame" request, by which the server learns the result of a word-block game.
#pragma once

#include "common/json/Dictionary.h"

namespace brackwell {

struct GameScore;

namespace ResultReport {

// What a single-player race is worth, from its time in hundredths of a second.
int racePoints(int raceTime);
// A single-player game gets a new id here. The seed and the moves are sent only for a word-count game.
Dictionary arguments(const GameScore& result, const std::string& seed, const std::vector<Dictionary>& moves);

} // namespace ResultReport
} // namespace brackwell
