// Each room of the library, built for the first time with every shelf full, and drawn under the library's screen.
#include "benchmarks/Benchmarks.h"
#include "benchmarks/Measuring.h"
#include "benchmarks/Table.h"
#include "driver/Scenario.h"
#include "engine/render/Renderer.h"
#include "library/LibraryViewUI.h"
#include "library/room/LibraryView3D.h"
#include "library/subjects/LibrarySubject.h"
#include "shell/menu/MainMenu.h"

#include <fmt/core.h>

#include <span>

namespace brackwell {
namespace {

constexpr int ROOM_COUNT = 13;

} // namespace

void Benchmarks::rooms() {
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
    std::vector<double> firstFrames;
    for (const LibrarySubject* subject : subjects) {
        MainMenu::instance->libraryView->show(subject);
        app.settle();
        const Stopwatch stopwatch;
        drawWholeFrame();
        firstFrames.push_back(stopwatch.milliseconds());
        drawCalls.push_back(Renderer::drawCalls());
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
    Table::print({.what = "a room's first frame, behind the fade",
                  .value = percentile(firstFrames, 0.5),
                  .unit = "ms",
                  .note = fmt::format("median; the slowest {0:.0f} ms", percentile(firstFrames, 1))});
}

} // namespace brackwell
