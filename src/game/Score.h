// The numbers that the rules of the three game types rest on.
#pragma once

namespace brackwell::Score {

inline constexpr int WORD_START_COUNT = 10;
inline constexpr int TIMED_GAME_SECONDS = 180;
inline constexpr int SECONDS_ADDED_PER_FREE_TILE = 5;
inline constexpr float WORD_MULTIPLIER_INCREASE = 0.5f;
inline constexpr int FIRST_RACE_WORD_LENGTH = 2;
// This many trashed tiles cost a word-count game one word.
inline constexpr int TRASH_TILE_WORD_LOSS_COUNT = 8;

} // namespace brackwell::Score
