// The kinds of word-block game. The numbers travel in matches, score records and server requests.
#pragma once

#include "engine/core/EnumNames.h"

#include <array>

namespace brackwell {

enum class GameType { UNKNOWN = -1, WORD_COUNT, TIMED, PROGRESSIVE_RACE };
NAME_ENUM(GameType, WORD_COUNT, TIMED, PROGRESSIVE_RACE, UNKNOWN);

inline constexpr std::array PLAYABLE_GAME_TYPES{GameType::WORD_COUNT, GameType::TIMED, GameType::PROGRESSIVE_RACE};

// A race's score is its time, in these.
inline constexpr int HUNDREDTHS_PER_SECOND = 100;

} // namespace brackwell
