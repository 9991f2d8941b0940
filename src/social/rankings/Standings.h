// Picks the rows of one leaderboard or raffle out of the server's reply, which holds them all, and puts them in order.
#pragma once

#include "common/json/JSON.h"
#include "online/scores/GameType.h"
#include "online/scores/RaffleType.h"

namespace brackwell {

struct LeaderboardEntry {
    // The row as the server sent it, which names the player.
    JSON player;
    GameType gameType = GameType::UNKNOWN;
    int score = 0;
    // "high score" or "total score".
    std::string typeWord;
    // Among all players, which the server tells only for a week that is over.
    int rank = 0;
    bool isFinal = false;
};

struct RaffleEntry {
    // The row as the server sent it, which names the player.
    JSON player;
    int entries = 0;
    bool isWinner = false;
    // Of everybody in the draw that was won.
    int totalEntries = 0;
};

namespace Standings {

std::vector<LeaderboardEntry> currentLeaders(const JSON& reply, GameType gameType, bool isTotal);
std::vector<LeaderboardEntry> previousLeaders(const JSON& reply, GameType gameType, bool isTotal);

// Most tickets first.
std::vector<RaffleEntry> ticketHolders(const JSON& reply, RaffleType type);
std::vector<RaffleEntry> raffleWinners(const JSON& reply, RaffleType type);

} // namespace Standings
} // namespace brackwell
