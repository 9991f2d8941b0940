/*
 * Picks benchmarks by name from the command line, runs them one after another, each through
 * inOwnProcess, and prints their rows under one heading. The clock and the drawing threads are set
 * before anything runs, since they apply to the whole run. A benchmark that throws is reported on
 * stderr and the rest still run, but the exit status then tells of the failure.
 */
#include "benchmarks/Benchmarks.h"
#include "benchmarks/Measuring.h"
#include "benchmarks/Table.h"

#include <fmt/core.h>

#include <set>

using namespace brackwell;

namespace {

constexpr const char* HELP = R"(Usage: quillory-bench [--processor-time] [NAME...]

Prints each figure beside its goal. The names are window, cascades, dialogs, memory, words, rooms and rest; without one,
all are run. "window" and "rest" need a display, and "window" xdotool: ./bench sets those up.

  --processor-time   for a busy machine: draws on the main thread alone, and counts only the time that this runs for.
                     Drawing then seems several times slower than it is. "window" goes by the wall clock regardless.
)";

const std::vector<std::pair<std::string, void (*)()>> BENCHMARKS{
    {"window", Benchmarks::window}, {"cascades", Benchmarks::cascades}, {"dialogs", Benchmarks::dialogs},
    {"memory", Benchmarks::memory}, {"words", Benchmarks::words},       {"rooms", Benchmarks::rooms},
    {"rest", Benchmarks::rest}};

bool run(const std::string& name, void (*benchmark)()) {
    try {
        inOwnProcess([&] {
            benchmark();
            return Dictionary();
        });
        return true;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{0}: {1}\n", name, failure.what());
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    std::set<std::string> arguments(argv + 1, argv + argc);
    if (arguments.erase("--processor-time") > 0) {
        Stopwatch::clock = CLOCK_THREAD_CPUTIME_ID;
        setenv("LP_NUM_THREADS", "0", 1);
    }
    auto chosen = BENCHMARKS;
    if (!arguments.empty()) {
        // Each name that matches is taken out of the arguments, so what remains is unknown: "words
        // foo" keeps words, leaves foo and ends in the help text. The order of running is the
        // table's, not the command line's.
        std::erase_if(chosen, [&](const auto& benchmark) { return arguments.erase(benchmark.first) == 0; });
    }
    if (!arguments.empty()) {
        fmt::print("{0}", HELP);
        return arguments.contains("--help") ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    Table::printHeading();
    bool didAllRun = true;
    for (const auto& [name, benchmark] : chosen) {
        // With &= the call is made even after a failure, where && would skip it.
        didAllRun &= run(name, benchmark);
    }
    return didAllRun ? EXIT_SUCCESS : EXIT_FAILURE;
}
