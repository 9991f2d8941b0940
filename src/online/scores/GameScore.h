// The result of one word-block game, with its words from the best to the worst.
#pragma once

#include "online/scores/GameScoreBase.h"
#include "online/scores/PlayedWord.h"

namespace brackwell {

struct GameScore : GameScoreBase {
    // Sorts the caller's list too.
    GameScore(std::string matchId, int score, GameType gameType, std::vector<PlayedWord>& playedWords);
    GameScore(std::string matchId, int score, GameType gameType, std::vector<PlayedWord>&& playedWords = {})
        : GameScore(std::move(matchId), score, gameType, playedWords) {}

    // Empty for a single-player game.
    std::string matchId;
    std::vector<PlayedWord> words;
};

} // namespace brackwell
