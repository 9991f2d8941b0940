/*
 * Turns each operation into a control of the server that server() supplies, and picks the wanted
 * part out of the answer. callAs() is the way to the API commands proper; joinMatchAs() and
 * playWordGuessAs() only put together arguments for it. A control that is refused throws before
 * any of its answer is read.
 */
#include "driver/ServerOperations.h"

namespace brackwell {

std::string ServerOperations::makePlayer(Dictionary traits) {
    return server().control("makePlayer", std::move(traits)).getValue("playerId", "");
}

JSON ServerOperations::playerOnServer(const std::string& playerId) {
    return server().control("player", {{"playerId", playerId}}).getJSON("player");
}

std::vector<JSON> ServerOperations::requests(const std::string& command) {
    return server().control("requests", {{"command", command}}).getJsonArray("requests");
}

void ServerOperations::spoil(const std::string& command, const std::string& kind, int times) {
    server().control("fault", {{"command", command}, {"kind", kind}, {"times", times}});
}

JSON ServerOperations::callAs(const std::string& playerId, const std::string& command, Dictionary args) {
    // Set last, so these two replace entries of the same names in the caller's arguments.
    args["playerId"] = playerId;
    args["command"] = command;
    const JSON answer = server().control("call", std::move(args));
    // The control itself can succeed while the command inside it gives no response, so that is
    // checked separately, and the whole answer goes into the error.
    if (!answer.hasKey("reply.response")) {
        throw DriverError(command + " was answered with " + answer.ToString());
    }
    return answer.getJSON("reply.response");
}

JSON ServerOperations::joinMatchAs(const std::string& playerId, const Dictionary& terms) {
    Dictionary args{{"gameType", 0}, {"playerCountTier", 1}, {"wagerTier", 1}, {"currency", "coins"}};
    // Terms of {"wagerTier", 3} replace the 1 above and leave the other three defaults alone.
    for (const auto& [key, value] : terms) {
        args[key] = value;
    }
    return callAs(playerId, "joinMatch", std::move(args));
}

void ServerOperations::playWordGuessAs(const std::string& playerId, const std::string& date, const Words& guesses,
                                       int tries) {
    const JSON game =
        callAs(playerId, "startBonusGame",
               {{"gameType", "word_guess"}, {"currency", "coins"}, {"clientDate", date}, {"wagerTier", 1}});
    // The finish must carry the id from the start's response. The guesses travel as JSON text
    // within the arguments, not as a nested object.
    callAs(playerId, "finishBonusGame",
           {{"id", game.getValue("id", "")},
            {"tries", tries},
            {"gameData", JSON::createJsonString(Dictionary{{"guesses", guesses}})}});
}

} // namespace brackwell
