// The game, started just as its own main starts it, in a real window and on the real clock, with a watcher in its
// scene. Prints a line when the menu's first frame has been shown, one when the curtain has gone from it, each with the
// processor time so far, and one of JSON after a short visit: to the menu at rest, to a game whose books it swaps with
// the mouse (timing only the frames of the cascades that follow), and to the desktop, minimised.
#include "shell/Main.h"
#include "benchmarks/Usage.h"
#include "benchmarks/Watched.h"
#include "bot/BoardTactics.h"
#include "common/json/JSON.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Scene.h"
#include "game/Game.h"
#include "game/board/BlockGrid.h"
#include "game/board/GridSlot.h"
#include "game/panels/GameIntroAnimation.h"
#include "platform/desktop/DesktopPlatform.h"
#include "shell/App.h"
#include "shell/Loading.h"
#include "shell/menu/MainMenu.h"

#include <SDL.h>
#include <unistd.h>

#include <random>

using namespace brackwell;

namespace {

constexpr double WATCH_SECONDS = 2;

// Is drawn whenever its node can be seen.
struct FrameCounter : Graphic {
    void draw(Painter& /*painter*/) override { ++frames; }

    int frames = 0;
};

void say(const std::string& line) {
    fmt::print("{0}\n", line);
    std::fflush(stdout);
}

// As the window's system would tell of the mouse, at a point in screen pixels from the bottom left.
void pushMouse(Uint32 type, Vec2 point) {
    SDL_Event event{};
    event.type = type;
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(Canvas::screenSize().y - point.y);
    if (type == SDL_MOUSEMOTION) {
        event.motion = {.type = type, .state = SDL_BUTTON_LMASK, .x = x, .y = y};
    } else {
        const Uint8 state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button = {.type = type, .button = SDL_BUTTON_LEFT, .state = state, .clicks = 1, .x = x, .y = y};
    }
    SDL_PushEvent(&event);
}

Vec2 centerOf(const BlockGrid& grid, Cell cell) {
    const Node& slot = grid.gridSlots[cell.x + cell.y * grid.width()]->node();
    return Canvas::worldToScreen(Vec2(slot.localToWorld({slot.rect().center(), 0})));
}

void sayProcessorTime(const std::string& moment) {
    say(fmt::format("{0} {1}", moment, Usage::milliseconds(CLOCK_PROCESS_CPUTIME_ID)));
}

class Watcher : public Component {
private:
    struct Moment {
        double time = Usage::milliseconds(CLOCK_MONOTONIC);
        double processorTime = Usage::milliseconds(CLOCK_PROCESS_CPUTIME_ID);
        int frames = 0;
    };

    void awake() override { visit(); }

    Task<> visit() {
        screen = &node().addComponent<FrameCounter>();
        const FrameCounter& menu = MainMenu::instance->node().createChild("Counter").addComponent<FrameCounter>();
        while (menu.frames == 0) {
            co_await endOfFrame();
        }
        sayProcessorTime("shown");

        co_await Loading::waitForHide();
        sayProcessorTime("uncovered");
        co_await watch("menu");
        Main::startNewGame(GameType::TIMED, "", "benchmark");
        co_await waitUntil(
            [] { return Game::instance && !Loading::isVisible() && !Game::instance->introAnimation->isActive(); });
        co_await watchCascades("game");

        // With no window manager, this is what minimising comes to.
        const std::string hide =
            fmt::format("xdotool search --all --pid {0} --name Quillory windowunmap sleep {1} windowmap &", getpid(),
                        WATCH_SECONDS);
        if (std::system(hide.c_str()) == 0) {
            co_await waitUntil([this] { return findings.contains("minimised"); });
        }
        findings["peak"] = Usage::peakMegabytes();
        say(JSON::createJsonString(findings));
        Engine::quit();
    }

    Task<> watch(std::string name) {
        begin();
        co_await waitRealSeconds(WATCH_SECONDS);
        end(name);
    }

    // Swaps books whenever the board is free, and counts only the frames of what follows, from a swap to the end of
    // its cascade, since those are what cost most.
    Task<> watchCascades(std::string name) {
        std::mt19937 random(1);
        const double until = Usage::milliseconds(CLOCK_MONOTONIC) + WATCH_SECONDS * 1000;
        Moment busy{.time = 0, .processorTime = 0};
        Moment last;
        bool wasBusy = false;
        while (Usage::milliseconds(CLOCK_MONOTONIC) < until && Game::instance && !Game::instance->isGameOver) {
            const Game& game = *Game::instance;
            if (!game.isGridBusy() && game.isGridInteractible()) {
                std::vector<BoardTactics::Swap> swaps = BoardTactics::findSwaps(*game.grid);
                if (!swaps.empty()) {
                    const BoardTactics::Swap& swap = swaps[random() % swaps.size()];
                    pushMouse(SDL_MOUSEBUTTONDOWN, centerOf(*game.grid, swap.from));
                    pushMouse(SDL_MOUSEMOTION, centerOf(*game.grid, swap.to));
                    pushMouse(SDL_MOUSEBUTTONUP, centerOf(*game.grid, swap.to));
                }
            }
            co_await endOfFrame();
            const Moment now;
            if (wasBusy) {
                busy.time += now.time - last.time;
                busy.processorTime += now.processorTime - last.processorTime;
                ++busy.frames;
            }
            wasBusy = Game::instance && Game::instance->isGridBusy();
            last = now;
        }
        findings[name] = Dictionary{{"frames", busy.frames},
                                    {"rate", busy.time > 0 ? busy.frames * 1000 / busy.time : 0.0},
                                    {"load", busy.time > 0 ? busy.processorTime * 100 / busy.time : 0.0}};
    }

    void onApplicationPause(bool isPaused) override { isPaused ? begin() : end("minimised"); }

    void begin() { since = {.frames = screen->frames}; }

    void end(const std::string& name) {
        const Moment now{.frames = screen->frames};
        const double milliseconds = now.time - since.time;
        findings[name] = Dictionary{{"frames", now.frames - since.frames},
                                    {"rate", (now.frames - since.frames) * 1000 / milliseconds},
                                    {"load", (now.processorTime - since.processorTime) * 100 / milliseconds}};
    }

    Ref<FrameCounter> screen;
    Moment since;
    Dictionary findings;
};

} // namespace

int main(int argc, char** argv) {
    return runWatched<Watcher>(argc, argv);
}
