// What every record of a word-block result has: a score, the game type that gives it meaning, and perhaps a replay.
#pragma once

#include "common/json/JSON.h"
#include "online/scores/GameType.h"

namespace brackwell {

struct GameScoreBase {
    GameScoreBase(GameType gameType, int score) : score(score), gameType(gameType) {}

    // Points with grouped digits, or a race's time or "Forfeit".
    std::string scoreDisplay() const;
    // An empty or damaged text leaves the replay as it was.
    void setReplayFromZip(std::string_view replayZip);

    // In a race, the finishing time in hundredths of a second, or 0 when it was abandoned.
    int score;
    GameType gameType;
    // Invalid when there is none.
    JSON replay;
};

} // namespace brackwell
