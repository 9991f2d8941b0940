// The game in a real window, beside a bare one: its start, its frame rate, and what it costs while minimised.
#include "benchmarks/Benchmarks.h"
#include "benchmarks/Measuring.h"
#include "benchmarks/Table.h"
#include "driver/Scenario.h"
#include "engine/Engine.h"

#include <fmt/core.h>

namespace brackwell {
namespace {

constexpr int STARTS = 5;

struct Runs {
    std::vector<double> starts;
    // Of the last run, which alone is left to finish.
    JSON findings;
};

Runs run(const std::string& program, const Words& arguments) {
    Runs runs;
    for (int start = 1; start <= STARTS; ++start) {
        const double before = Usage::milliseconds(CLOCK_MONOTONIC);
        ChildProcess process(program, arguments);
        process.readLine();
        runs.starts.push_back(Usage::milliseconds(CLOCK_MONOTONIC) - before);
        if (start < STARTS) {
            process.kill();
        } else {
            runs.findings = JSON(process.readLine());
        }
    }
    return runs;
}

void printRate(const std::string& what, const JSON& findings) {
    Table::print({.what = what,
                  .value = findings.getValue("rate", 0.0),
                  .goal = Engine::DEFAULT_FRAME_RATE,
                  .isGoalLeast = true,
                  .note = fmt::format("{0:.0f}% of one processor", findings.getValue("load", 0.0))});
}

} // namespace

void Benchmarks::window() {
    Scenario stage;
    stage.signUp("player", {{"badges", "2,6,12"}});
    PlatformOptions options{.dataFolder = stage.dataFolder("player")};
    stage.server().admit(options);

    const Runs bare = run("quillory-bench-bare", {});
    const Runs game = run("quillory-bench-window", {"--data", options.dataFolder, "--size", "540x960", "--env", "local",
                                                    "--server", options.server, "--ca", options.extraCertificateFile});

    Table::print({.what = "process start to the menu's first frame",
                  .value = percentile(game.starts, 0.5),
                  .unit = "ms",
                  .goal = 500,
                  .bare = percentile(bare.starts, 0.5),
                  .note = fmt::format("median of {0}; the first, with no cached words, {1:.0f} ms", STARTS,
                                      game.starts.front())});
    printRate("frames a second in a window: the menu", game.findings.getJSON("menu"));
    printRate("frames a second in a window: a game", game.findings.getJSON("game"));

    const JSON minimised = game.findings.getJSON("minimised");
    Table::print({.what = "frames drawn while minimised", .value = minimised.getValue("frames", 0.0), .goal = 0});
    Table::print(
        {.what = "processor time while minimised", .value = minimised.getValue("load", 0.0), .unit = "%", .goal = 1});

    const double barePeak = bare.findings.getValue("peak", 0.0);
    Table::print({.what = "peak memory above bare GL: in a window",
                  .value = game.findings.getValue("peak", 0.0) - barePeak,
                  .unit = "MB",
                  .goal = 100,
                  .bare = barePeak,
                  .note = "the menu and a game, with sound; " + bare.findings.getValue("renderer", "")});
}

} // namespace brackwell
