// What a test can do on the server behind the app's back: make other players, act for them, read what is stored, and
// spoil replies. The rarer controls of server/README.md are reached through server().control.
#pragma once

#include "driver/LocalServer.h"

namespace brackwell {

class ServerOperations {
public:
    virtual ~ServerOperations() = default;

    virtual LocalServer& server() = 0;

    // Gives the player's id.
    std::string makePlayer(Dictionary traits = {});
    // As the start-up reply has it.
    JSON playerOnServer(const std::string& playerId);
    // Those of that command that the server has received.
    std::vector<JSON> requests(const std::string& command);
    // With `times` of -1, for ever.
    void spoil(const std::string& command, const std::string& kind, int times = 1);

    // Runs an API command as that player, and gives its response. Throws a DriverError when there is none.
    JSON callAs(const std::string& playerId, const std::string& command, Dictionary args = {});
    // A word-count match for two at the lowest wager, unless `terms` say otherwise.
    JSON joinMatchAs(const std::string& playerId, const Dictionary& terms = {});
    // A whole game. With no date it is played for a wager, and with no tries it is lost.
    void playWordGuessAs(const std::string& playerId, const std::string& date, const Words& guesses, int tries);
};

} // namespace brackwell
