// The life of a match. Each player pays the wager on joining; once nobody more can join and all have finished, the
// whole pool goes to the winners' inboxes. A player whom nobody joined thus gets the wager back.
#pragma once

#include "core/Context.h"

namespace brackwell::server {

struct MatchTerms {
    int64_t gameType;
    int64_t wager;
    int64_t playerCount;
    // Empty when anybody may join.
    std::string invitedId;
    // Empty for a new board.
    std::string randomHash;
};

namespace Matches {

// Returns the id of a new match without players.
std::string open(const Context& context, const MatchTerms& terms);
// A row of the table `matches`.
std::optional<Row> find(const Context& context, const std::string& matchId);
// The player's row of the table `games`.
std::optional<Row> gameOf(const Context& context, const std::string& matchId, const std::string& playerId);

// Takes the wager, and gives the response with which the client starts the game.
Dictionary join(const Context& context, const std::string& matchId, const std::string& playerId);
// That response for a game that the player has joined already.
Dictionary gameResponse(const Context& context, const std::string& matchId, const std::string& playerId);
// Lets nobody else join: the match goes on with the players that it has.
void close(const Context& context, const std::string& matchId);
void settleIfOver(const Context& context, const std::string& matchId);

// The "players" of a reply: the standing of a finished match, or else the players with only the viewer's result.
ValueList players(const Context& context, const Row& match, const std::string& viewerId);

// Ends with a score of 0 the games that have taken too long, and closes the matches that have waited too long.
void timeOut(const Context& context);
// For a player who is leaving for good: forfeits their games and declines their invitations.
void leaveAll(const Context& context, const std::string& playerId);

} // namespace Matches
} // namespace brackwell::server
