// Every frame of the cascades in some games that the bot plays.
#include "benchmarks/Benchmarks.h"
#include "benchmarks/Measuring.h"
#include "benchmarks/Table.h"
#include "bot/Bot.h"
#include "driver/Scenario.h"
#include "engine/render/Renderer.h"
#include "game/Game.h"

#include <fmt/core.h>

namespace brackwell {
namespace {

constexpr std::size_t FRAMES_A_GAME = 800;

// While it is on, every frame is drawn, as the window draws it, so that a frame of a cascade redraws only what changed
// since the frame before it; only the frames of a cascade are timed.
struct CascadeTimer : FrameRunner {
    void runFrame(Engine& engine) override {
        const Stopwatch stopwatch;
        engine.step(Engine::Drawing::OFF);
        if (!isOn) {
            return;
        }
        if (!Game::instance || !Game::instance->isGridBusy()) {
            drawWholeFrame();
            return;
        }
        logic.push_back(stopwatch.milliseconds());
        drawWholeFrame();
        whole.push_back(stopwatch.milliseconds());
        wholeProcessor.push_back(stopwatch.processorMilliseconds());
        ownThread.push_back(stopwatch.ownThreadMilliseconds());
        drawCalls.push_back(Renderer::drawCalls());
    }

    bool isOn = true;
    std::vector<double> logic;
    std::vector<double> whole;
    std::vector<double> wholeProcessor;
    std::vector<double> ownThread;
    std::vector<double> drawCalls;
};

std::string spreadOf(const std::vector<double>& samples) {
    return fmt::format("median {0:.2f}, worst {1:.2f}, of {2} frames", percentile(samples, 0.5), percentile(samples, 1),
                       samples.size());
}

} // namespace

void Benchmarks::cascades() {
    const JSON bare = measureBareOffscreenWindow();
    CascadeTimer& timer = runFramesWith<CascadeTimer>();
    Scenario app;
    app.launchOffline();
    for (const char* type : {"word_count", "timed", "race"}) {
        app.settle();
        app.run({"start", type, "benchmark"});
        app.settle();
        Bot bot(app, Bot::Style::PLAIN);
        const std::size_t enough = timer.whole.size() + FRAMES_A_GAME;
        while (timer.whole.size() < enough && bot.takeTurn()) {
        }
        // The rest of the game goes by unmeasured.
        timer.isOn = false;
        bot.play();
        bot.leave();
        timer.isOn = true;
    }

    Table::print({.what = "a whole frame of a cascade, 99th percentile",
                  .value = percentile(timer.whole, 0.99),
                  .processor = percentile(timer.wholeProcessor, 0.99),
                  .unit = "ms",
                  .goal = 8,
                  .isGoalOfProcessor = true,
                  .bare = bare.getValue("frame", 0.0),
                  .note = fmt::format("processor time: {0}; the game's own thread: {1:.2f}",
                                      spreadOf(timer.wholeProcessor), percentile(timer.ownThread, 0.99))});
    Table::print({.what = "its logic alone, 99th percentile",
                  .value = percentile(timer.logic, 0.99),
                  .unit = "ms",
                  .goal = 1,
                  .note = spreadOf(timer.logic)});
    Table::print({.what = "draw calls in the worst frame of a cascade",
                  .value = percentile(timer.drawCalls, 1),
                  .goal = 30,
                  .note = fmt::format("median {0}", percentile(timer.drawCalls, 0.5))});
}

} // namespace brackwell
