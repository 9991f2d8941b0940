// A long sitting with the server up: a look at the screens with the most pictures, and then fifty games.
#include "benchmarks/Benchmarks.h"
#include "benchmarks/Measuring.h"
#include "benchmarks/Table.h"
#include "bot/Bot.h"
#include "driver/Scenario.h"
#include "engine/core/Time.h"
#include "presentation/dialogs/Dialog.h"

#include <fmt/core.h>

#include <array>

namespace brackwell {
namespace {

constexpr int SETTLED_GAME = 5;
constexpr int GAMES = 50;
// At the menu after each game, so that every reading finds the text cache tidied.
constexpr double REST_SECONDS = 11;
constexpr std::array TYPES{"word_count", "timed", "race"};
// Drawing all of several hours would take as long. A prime, so that the drawn frames catch every kind of moment.
constexpr int FRAMES_BETWEEN_DRAWS = 1009;

struct OccasionalDrawer : FrameRunner {
    void runFrame(Engine& engine) override {
        engine.step(Engine::Drawing::OFF);
        if (Time::frameCount() % FRAMES_BETWEEN_DRAWS == 0) {
            drawWholeFrame();
        }
    }
};

void closeDialogs(Scenario& app) {
    Dialog::killAllDialogs();
    app.settle();
}

void lookAround(Scenario& app) {
    drawWholeFrame();
    for (const char* button : {"node:Inbox Button", "node:Player Avatar", "node:Settings Button", "text:PLAY",
                               "text:Word Guess Challenge"}) {
        app.choose(button);
        drawWholeFrame();
        closeDialogs(app);
    }
    app.choose("node:Library Button");
    drawWholeFrame();
    app.choose("node:Subject Button");
    drawWholeFrame();
    closeDialogs(app);
    app.choose("node:Close Button");
}

} // namespace

void Benchmarks::memory() {
    const double barePeak = measureBareOffscreenWindow().getValue("peak", 0.0);
    runFramesWith<OccasionalDrawer>();
    Scenario app;
    const std::string playerId =
        app.signUp("main", {{"badges", "0,1,2,3,4,5,6,7,8,9"},
                            {"balances", Dictionary{{"librarySubject", 3}, {"booksPlaced", 172}}}});
    app.server().control("makeSamples", {{"playerId", playerId}});
    app.launch();
    app.settle();
    lookAround(app);

    double settled = 0;
    for (int game = 1; game <= GAMES; ++game) {
        app.run({"start", TYPES[game % TYPES.size()], fmt::format("benchmark {0}", game)});
        Bot bot(app, Bot::Style::PLAIN, game);
        bot.play();
        drawWholeFrame();
        bot.leave();
        closeDialogs(app);
        drawWholeFrame();
        app.wait(REST_SECONDS);
        drawWholeFrame();
        settled = game == SETTLED_GAME ? Usage::residentMegabytes() : settled;
    }

    Table::print({.what = "peak memory above bare GL: a long sitting",
                  .value = Usage::peakMegabytes() - barePeak,
                  .unit = "MB",
                  .goal = 100,
                  .bare = barePeak,
                  .note = fmt::format("dialogs, the library and {0} games, offscreen", GAMES)});
    Table::print({.what = "growth from the 5th game to the 50th",
                  .value = Usage::residentMegabytes() - settled,
                  .unit = "MB",
                  .goal = 2});
}

} // namespace brackwell
