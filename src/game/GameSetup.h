// Everything that a game screen is started with. Name only what differs: {.gameType = ..., .rngSeedString = ...}.
#pragma once

#include "common/json/JSON.h"
#include "online/scores/GameType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brackwell {

class Friend;

struct GameSetup {
    // Empty for a single-player game.
    std::string matchId{};
    GameType gameType = GameType::WORD_COUNT;
    // Ignored when a saved game is continued.
    std::string rngSeedString{};
    // The tutorial lesson, or 0 for a real game.
    int ftueNumber = 0;
    JSON continueData{};
    // Present, even if empty, for a replay.
    std::optional<std::vector<JSON>> replayMoves{};
    std::shared_ptr<Friend> replayFriend{};
    bool isRematch = false;
    bool isOffline = false;
};

} // namespace brackwell
