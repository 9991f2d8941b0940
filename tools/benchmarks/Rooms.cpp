// Each room of the library, built for the first time with every shelf full, and opened from the menu as a player opens
// it: the figure of an opening is its slowest frame, from the one with the tap until the room has settled into view.
#include "benchmarks/Benchmarks.h"
#include "benchmarks/Measuring.h"
#include "benchmarks/Table.h"
#include "driver/Scenario.h"
#include "engine/render/Renderer.h"
#include "library/LibraryViewUI.h"
#include "library/room/LibraryView3D.h"
#include "library/subjects/LibrarySubject.h"
#include "presentation/dialogs/Dialog.h"
#include "shell/menu/MainMenu.h"

#include <fmt/core.h>

#include <span>

namespace brackwell {
namespace {

constexpr int ROOM_COUNT = 13;
// Time enough for whatever the menu makes ready while it waits for a tap.
constexpr double MENU_SECONDS = 1.5;
// The tap's frame and those after it, as long as Pipkin's welcome takes to open on a first visit.
constexpr int OPENING_FRAMES = 20;

// Draws every frame, as a window does; times those of an opening, with the tap's handler in the first.
class OpeningTimer : public FrameRunner {
public:
    void runFrame(Engine& engine) override {
        const Stopwatch stopwatch;
        if (tap) {
            std::exchange(tap, nullptr)();
            framesLeft = OPENING_FRAMES;
        }
        engine.step(Engine::Drawing::OFF);
        drawWholeFrame();
        if (framesLeft > 0) {
            --framesLeft;
            const FrameTime time = FrameTime::since(stopwatch);
            slowest.wall = std::max(slowest.wall, time.wall);
            slowest.processor = std::max(slowest.processor, time.processor);
        }
    }

    std::function<void()> tap;
    int framesLeft = 0;
    FrameTime slowest;
};

} // namespace

void Benchmarks::rooms() {
    OpeningTimer& timer = runFramesWith<OpeningTimer>();
    Scenario app;
    app.launchToMenu({{"balances", Dictionary{{"librarySubject", ROOM_COUNT}}}});
    const auto subjects = std::span(LibrarySubject::all).first(ROOM_COUNT);
    std::vector<double> buildTimes;
    for (const LibrarySubject* subject : subjects) {
        const Stopwatch stopwatch;
        LibraryView3D& room = LibraryView3D::create(*subject, Scene::root());
        room.placeBooks(*subject, room.BOOK_CAPACITY());
        buildTimes.push_back(stopwatch.milliseconds());
        room.node().destroy();
    }

    std::vector<double> drawCalls;
    std::vector<double> walls;
    std::vector<double> processors;
    LibraryViewUI& library = *MainMenu::instance->libraryView;
    for (const LibrarySubject* subject : subjects) {
        app.wait(MENU_SECONDS);
        timer.tap = [&] { library.show(subject); };
        app.harness().step(OPENING_FRAMES);
        walls.push_back(timer.slowest.wall);
        processors.push_back(timer.slowest.processor);
        timer.slowest = {};
        drawCalls.push_back(Renderer::drawCalls());
        Dialog::killAllDialogs();
        library.hide();
    }

    Table::print(
        {.what = "building a full room",
         .value = percentile(buildTimes, 1),
         .unit = "ms",
         .goal = 16,
         .note = fmt::format("the slowest of {0}; median {1:.1f}", buildTimes.size(), percentile(buildTimes, 0.5))});
    Table::print({.what = "draw calls for a full room",
                  .value = percentile(drawCalls, 1),
                  .goal = 40,
                  .note = "the most of any, with its shadows and the screen's controls"});
    Table::print({.what = "a tap to a room's first picture: longest frame",
                  .value = percentile(walls, 1),
                  .processor = percentile(processors, 1),
                  .unit = "ms",
                  .goal = 33,
                  .bare = measureBareOffscreenWindow().getValue("frame", 0.0),
                  .note = fmt::format("{0} rooms, each after a rest at the menu; the first, with Pipkin's welcome, "
                                      "{1:.0f} ms; median {2:.1f} ms",
                                      walls.size(), walls.front(), percentile(walls, 0.5))});
}

} // namespace brackwell
