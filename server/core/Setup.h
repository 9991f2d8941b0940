// How this run of the server is set up: where its files are, and what a test has fixed that is otherwise left to
// the clock or to chance.
#pragma once

#include "core/Economy.h"
#include "core/Secrets.h"

namespace brackwell::server {

struct Setup {
    // Reads the economy and the word-guess answers that were built with the program.
    static Setup load(const std::string& dataFolder);

    int64_t now() const;
    std::string readWordList() const;

    std::string dataFolder;
    Economy economy;
    std::vector<std::string> wordGuessAnswers;
    Secrets::HashCost hashCost = Secrets::HashCost::FULL;

    std::optional<int64_t> stoppedClock;
    int64_t clockOffset = 0;
    std::string matchSeed;
    std::string wordGuessAnswer;
    int64_t newPlayerFtueNumber = 1;
    // While this is not empty, the status document says that the game is down.
    std::string downMessage;
    Dictionary systemOverrides;
    Dictionary statusOverrides;
};

} // namespace brackwell::server
