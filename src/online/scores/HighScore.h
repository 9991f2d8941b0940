// A player's best result in one game type, and when it was achieved.
#pragma once

#include "online/scores/GameScoreBase.h"

namespace brackwell {

struct HighScore : GameScoreBase {
    HighScore(GameType gameType, int score, std::string_view timestampString);

    // "Just Now", "75 Minutes Ago", "Yesterday"..., as of the last time that the server sent.
    std::string whenDisplay() const;

    DateTime timestamp;
};

} // namespace brackwell
