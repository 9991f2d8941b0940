// The game in a real window, beside a bare one: its start, its frame rate, and what it costs while minimised.
#include "benchmarks/Benchmarks.h"
#include "benchmarks/Measuring.h"
#include "benchmarks/Table.h"
#include "driver/Scenario.h"
#include "engine/Engine.h"

#include <fmt/core.h>

namespace brackwell {
namespace {

// Each start but the last is killed once its moments are read. Five leave a middle one for the
// median, with two on either side.
constexpr int STARTS = 5;
// The curtain is gone by then, and the menu has been seen whole.
constexpr double UNCOVERED_GOAL_MILLISECONDS = 750;

// A moment of a start that the program tells of, as "NAME PROCESSOR-MILLISECONDS".
struct Moment {
    std::vector<double> wall;
    std::vector<double> processor;
};

struct Runs {
    Moment shown;
    // Stays empty for a program without a curtain, so no percentile may be asked of it there.
    Moment uncovered;
    // Of the last run, which alone is left to finish.
    JSON findings;
};

// The clock is read after the line arrives and `before` is taken ahead of the launch, so wall time
// includes starting the process. From "shown 84.5" the text after the space gives 84.5. Without a
// space, npos + 1 wraps to 0 and the whole line is parsed, which throws unless it begins with a
// number.
void readMoment(ChildProcess& process, double before, Moment& moment) {
    const std::string line = process.readLine();
    moment.wall.push_back(Usage::milliseconds(CLOCK_MONOTONIC) - before);
    moment.processor.push_back(std::stod(line.substr(line.find(' ') + 1)));
}

Runs run(const std::string& program, const Words& arguments, bool hasCurtain) {
    Runs runs;
    for (int start = 1; start <= STARTS; ++start) {
        const double before = Usage::milliseconds(CLOCK_MONOTONIC);
        ChildProcess process(program, arguments);
        readMoment(process, before, runs.shown);
        // These reads must match what the program prints, line for line. With the wrong flag the
        // JSON would be taken for a moment, or a moment for the JSON.
        if (hasCurtain) {
            readMoment(process, before, runs.uncovered);
        }
        if (start < STARTS) {
            process.kill();
        } else {
            runs.findings = JSON(process.readLine());
        }
    }
    return runs;
}

// The load is a percentage of one processor: 500 ms of processor time within 2000 ms is 25, and
// several threads can take it past 100. A missing key reads as 0.
void printRate(const std::string& what, const JSON& findings) {
    Table::print({.what = what,
                  .value = findings.getValue("rate", 0.0),
                  .goal = Engine::DEFAULT_FRAME_RATE,
                  .isGoalLeast = true,
                  .note = fmt::format("{0:.0f}% of one processor, over {1:.0f} frames", findings.getValue("load", 0.0),
                                      findings.getValue("frames", 0.0))});
}

} // namespace

void Benchmarks::window() {
    Scenario stage;
    const Words arguments = windowedPlayerArguments(stage);

    // The bare program draws offscreen when it is given any argument, so its list has to stay
    // empty.
    const Runs bare = run("quillory-bench-bare", {}, false);
    const Runs game = run("quillory-bench-window", arguments, true);

    // A median keeps one slow start from moving the figure. The vectors are const here and stay in
    // the order of the starts, so front() below is the first one.
    const double bareStart = percentile(bare.shown.wall, 0.5);
    Table::print(
        {.what = "process start to the menu's first frame",
         .value = percentile(game.shown.wall, 0.5),
         .processor = percentile(game.shown.processor, 0.5),
         .unit = "ms",
         .goal = 2,
         .isGoalTimesBare = true,
         .bare = bareStart,
         .note = fmt::format("median of {0}; the first, with no cached words, {1:.0f} ms; bare processor {2:.0f} ms",
                             STARTS, game.shown.wall.front(), percentile(bare.shown.processor, 0.5))});
    Table::print({.what = "process start to the menu fully uncovered",
                  .value = percentile(game.uncovered.wall, 0.5),
                  .processor = percentile(game.uncovered.processor, 0.5),
                  .unit = "ms",
                  .goal = UNCOVERED_GOAL_MILLISECONDS,
                  .bare = bareStart,
                  .note = fmt::format("median of {0}, when the curtain has rolled away; the slowest {1:.0f} ms", STARTS,
                                      percentile(game.uncovered.wall, 1))});
    printRate("frames a second in a window: the menu", game.findings.getJSON("menu"));
    // Counts only frames drawn while the grid was busy, so this is no average over the whole
    // visit.
    printRate("frames a second in a window: a game's cascades", game.findings.getJSON("game"));

    const JSON minimised = game.findings.getJSON("minimised");
    Table::print({.what = "frames drawn while minimised", .value = minimised.getValue("frames", 0.0), .goal = 0});
    Table::print(
        {.what = "processor time while minimised", .value = minimised.getValue("load", 0.0), .unit = "%", .goal = 1});

    // Taken off the game's peak to leave what the game itself adds: 150 MB against a bare 60 gives
    // 90, within the goal of 100.
    const double barePeak = bare.findings.getValue("peak", 0.0);
    Table::print({.what = "peak memory above bare GL: in a window",
                  .value = game.findings.getValue("peak", 0.0) - barePeak,
                  .unit = "MB",
                  .goal = 100,
                  .bare = barePeak,
                  .note = "the menu and a game, with sound; " + bare.findings.getValue("renderer", "")});
}

} // namespace brackwell
