// Screens left alone in a real window: what they cost of the processor, and that they keep their frame rate. A bare
// GL window that shows a frame 60 times a second is the least that any of them could cost.
#include "benchmarks/Benchmarks.h"
#include "benchmarks/Measuring.h"
#include "benchmarks/Table.h"
#include "driver/ChildProcess.h"
#include "driver/Scenario.h"
#include "engine/Engine.h"

#include <fmt/core.h>

namespace brackwell {
namespace {

constexpr double MOST_AT_REST = 0.3;

JSON runToTheEnd(const std::string& program, const Words& arguments) {
    ChildProcess process(program, arguments);
    process.readLine();
    return JSON(process.readLine());
}

} // namespace

void Benchmarks::rest() {
    Scenario stage;
    const Words arguments = windowedPlayerArguments(stage);

    const JSON bare = runToTheEnd("quillory-bench-bare", {});
    ChildProcess process("quillory-bench-rest", arguments);
    const JSON game(process.readLine());

    // Its frames take this long even when nothing else runs beside them.
    const double bareLoad = bare.getValue("frame", 0.0) * Engine::DEFAULT_FRAME_RATE / 1000;
    for (const auto& [name, what] : {std::pair{"menu", "the menu"},
                                     {"dialog", "a dialog over the menu"},
                                     {"board", "a board waiting for a move"},
                                     {"frozen", "a board frozen by full racks"}}) {
        const JSON findings = game.getJSON(name);
        const double load = findings.getValue("load", 0.0);
        Table::print({.what = fmt::format("processor use at rest: {0}", what),
                      .value = load,
                      .unit = "cores",
                      .goal = MOST_AT_REST,
                      .bare = bareLoad,
                      .note = fmt::format("{0:.1f} times the bare window; {1:.0f} new pictures a second",
                                          load / bareLoad, findings.getValue("shown", 0.0))});
    }
    for (const auto& [name, what] : {std::pair{"menu", "the menu"}, {"board", "a board"}, {"library", "the library"}}) {
        Table::print({.what = fmt::format("frames a second at rest: {0}", what),
                      .value = game.getJSON(name).getValue("rate", 0.0),
                      .goal = Engine::DEFAULT_FRAME_RATE,
                      .isGoalLeast = true,
                      .note = "frames run; those with anything new to show are counted above"});
    }
}

} // namespace brackwell
