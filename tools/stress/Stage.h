// What the three kinds of run share: their options, a server whose draws are fixed, and well-stocked players.
#pragma once

#include "stress/Visitor.h"

namespace brackwell {

struct StressOptions {
    unsigned seed = 1;
    // Of frames, kills or rounds.
    int count = 0;
    // The monkey's start, "exact" for kills, or the commands whose replies are spoiled. Empty leaves it to the run.
    std::string only;
    bool printsTrail = false;
    std::string screenshotFile;
};

namespace Stage {

inline constexpr const char* WORD_GUESS_ANSWER = "QUILT";
inline constexpr const char* DEVELOPER_PASSWORD = "typed";

// Before the launch. In "test1", unlike "local", the app heeds what the device says about its network.
void prepare(Scenario& app, const std::string& environment, unsigned seed);

// Launches the app at the server's time, with every draw of its own seeded.
void launch(Scenario& app, unsigned seed);

// The traits of a player who can afford everything.
Dictionary richPlayer(bool isTester);

// Runs the steps. A DriverError is printed with the end of the trail, and gives false.
bool watch(Visitor& visitor, const StressOptions& options, const std::function<void()>& steps);

} // namespace Stage

// Each prints what it did, and gives whether the app came through.
bool runMonkey(const StressOptions& options);
bool runKills(const StressOptions& options);
bool runFaults(const StressOptions& options);

} // namespace brackwell
