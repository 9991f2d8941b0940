// The rules of the word guess that need no screen: what counts as a word, and how a guess is scored.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace brackwell {

inline constexpr int GUESS_LENGTH = 5;
inline constexpr int MAX_GUESSES = 6;

// From the least that can be known of a letter to the most.
enum class LetterState { UNKNOWN = -1, MISSING, MISPLACED, CORRECT };

using GuessScore = std::array<LetterState, GUESS_LENGTH>;

// Prizes or counts of games. Entry 0 is for a lost or abandoned game, and entry n for a win in n guesses.
using ByTries = std::array<std::int64_t, MAX_GUESSES + 1>;

// Entries that the list lacks are 0.
ByTries byTries(const std::vector<std::int64_t>& list);

// Five capitals, such as the keyboard can type.
bool isFiveLetters(std::string_view word);

// Each letter of the answer vouches for one letter of the guess: for the one in its own place, or else for the
// leftmost that has nothing yet. All is MISSING unless both are five letters.
GuessScore scoreGuess(std::string_view guess, std::string_view answer);

} // namespace brackwell
