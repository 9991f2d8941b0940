/*
 * Makes a run repeatable and reports how it ended. A run calls prepare to fix the server's draws
 * and clock, then launch to bring the app to the same time and seed, and does its work inside
 * watch, which turns a DriverError into a printed trail and a false result.
 */
#include "stress/Stage.h"

#include "common/encoding/Digests.h"
#include "common/random/Random.h"
#include "engine/core/Log.h"
#include "platform/Configuration.h"

#include <fmt/format.h>

#include <span>

namespace brackwell {
namespace {

// Given to both the server and the app, so that their clocks agree.
constexpr int START_TIME = 1'800'000'000;
constexpr std::size_t TRAIL_LINES_SHOWN = 40;

} // namespace

void Stage::prepare(Scenario& app, const std::string& environment, unsigned seed) {
    app.options.environment = environment;
    app.server().control("seed", {{"seed", std::int64_t{seed}}});
    app.server().control("setClock", {{"timestamp", START_TIME}});
    // The match seed is a digest of the seed's decimal digits, so equal seeds give equal matches.
    app.server().control("configure",
                         {{"matchSeed", Common::sha256(std::to_string(seed))}, {"wordGuessAnswer", WORD_GUESS_ANSWER}});
}

void Stage::launch(Scenario& app, unsigned seed) {
    app.launch();
    app.harness().platform.clock.setWallSeconds(START_TIME);
    Common::seedRandom(seed);
    Common::seedGuids(seed);
    Platform::service<Configuration>().setSetting(Configuration::DEVELOPER_PASSWORD, DEVELOPER_PASSWORD);
}

Dictionary Stage::richPlayer(bool isTester) {
    return {{"badges", isTester ? "1,6" : "6"},
            {"xp", 60},
            {"balances", Dictionary{{"coins", 900000}, {"hints", 20}, {"books", 200}}}};
}

bool Stage::watch(Visitor& visitor, const StressOptions& options, const std::function<void()>& steps) {
    visitor.printsTrail = options.printsTrail;
    Log::setConsoleVerbose(options.printsTrail);
    try {
        steps();
        // Reached only if no step threw. Exceptions other than DriverError pass through to the
        // caller.
        return true;
    } catch (const DriverError& failure) {
        // The minimum keeps last() within the trail: 12 lines show all 12, 100 show the final 40.
        const auto end = std::span(visitor.trail).last(std::min(visitor.trail.size(), TRAIL_LINES_SHOWN));
        fmt::print(stderr, "{0}\nFAILED on seed {1}: {2}\n", fmt::join(end, "\n"), options.seed, failure.what());
        if (!options.screenshotFile.empty()) {
            visitor.app.screenshot(options.screenshotFile);
        }
        return false;
    }
}

} // namespace brackwell
