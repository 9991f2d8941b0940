/*
 * Sorts the played words in place by falling score, then copies the sorted list into the result.
 */
#include "online/scores/GameScore.h"

namespace brackwell {

GameScore::GameScore(std::string matchId, int score, GameType gameType, std::vector<PlayedWord>& playedWords)
    : GameScoreBase(gameType, score), matchId(std::move(matchId)) {
    std::ranges::sort(playedWords, PlayedWord::sortByScoreDesc);
    words = playedWords;
}

} // namespace brackwell
