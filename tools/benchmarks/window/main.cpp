// The game, started just as its own main starts it, in a real window and on the real clock, with a watcher in its
// scene. Prints a line when the menu's first frame has been shown, one when the curtain has gone from it, each with the
// processor time so far, and one of JSON after a short visit.
#include "shell/Main.h"
#include "benchmarks/Usage.h"
#include "benchmarks/Watched.h"
#include "common/json/JSON.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Scene.h"
#include "game/Game.h"
#include "game/panels/GameIntroAnimation.h"
#include "platform/desktop/DesktopPlatform.h"
#include "shell/App.h"
#include "shell/Loading.h"
#include "shell/menu/MainMenu.h"

#include <unistd.h>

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
        co_await watch("game");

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
