// A player's record in the word-guess game, worked out from the games that they finished.
#pragma once

#include "core/Context.h"

#include <array>

namespace brackwell::server::WordGuess {

constexpr int64_t MAX_GUESSES = 6;
constexpr std::string_view GAME_TYPE = "word_guess";

struct Stats {
    // The first counts losses.
    std::array<int64_t, MAX_GUESSES + 1> winsByGuesses{};
    int64_t winStreak = 0;
    int64_t lossStreak = 0;
    int64_t longestWinStreak = 0;
    int64_t longestWinStreakAt = 0;

    // The "wordGuessStats" of a reply.
    Dictionary describe() const;
};

Stats statsOf(const Context& context, const std::string& playerId);
// The date of the free game that the player finished last, or "": one that never reached its player is still to be had.
std::string lastDailyDate(const Context& context, const std::string& playerId);
// The games finished in the days that the history covers, newest first.
ValueList history(const Context& context, const std::string& playerId);

} // namespace brackwell::server::WordGuess
