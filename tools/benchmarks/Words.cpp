// Loading the word list and searching it for a hint.
#include "benchmarks/Benchmarks.h"
#include "benchmarks/Measuring.h"
#include "benchmarks/Table.h"
#include "driver/Scenario.h"
#include "game/Game.h"
#include "game/letters/Rack.h"
#include "game/letters/WordList.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace brackwell {
namespace {

constexpr double SECONDS_EACH = 0.3;

class RowReporter : public benchmark::BenchmarkReporter {
public:
    explicit RowReporter(double goal) : goal(goal) {}

    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool isByWall = Stopwatch::clock == CLOCK_MONOTONIC;
            Table::print({.what = run.run_name.function_name,
                          .value = isByWall ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime(),
                          .unit = "ms",
                          .goal = goal,
                          .note = fmt::format("{0}; mean of {1}", run.report_label, run.iterations)});
        }
    }

private:
    double goal;
};

// `work` gives the number of words that it came to.
void measure(const char* what, double goal, const std::function<std::size_t()>& work) {
    const auto repeat = [&](benchmark::State& state) {
        std::size_t words = 0;
        while (state.KeepRunning()) {
            words = work();
        }
        state.SetLabel(fmt::format("{0} words", words));
    };
    benchmark::RegisterBenchmark(what, repeat)->Unit(benchmark::kMillisecond)->MinTime(SECONDS_EACH);
    RowReporter reporter(goal);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::ClearRegisteredBenchmarks();
}

} // namespace

void Benchmarks::words() {
    Scenario app;
    app.launchToMenu();
    // By now the list is the server's, which is stored packed and so is the slower one to load.
    measure("loading the word list", 50, [] {
        WordList::init();
        return WordList::totalWordCount();
    });

    app.run({"start", "word_count", "benchmark"});
    app.settle();
    Game& game = *Game::instance;
    game.createCheatLetters("AEINRSTL"); // the letters that spell the most
    app.settle();
    measure("a full hint search with two wilds", 8,
            [&] { return WordList::getPossibleWords(game.getAllLetterTiles(), 2, 0, game.wordRack).size(); });
}

} // namespace brackwell
