// The game in a real window on the real clock, left alone on a few screens: the menu, a dialog over it, the library, a
// board waiting for a move and a board frozen by full racks. Prints one line of JSON with what each cost.
#include "shell/Main.h"
#include "benchmarks/Usage.h"
#include "benchmarks/Watched.h"
#include "common/json/JSON.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/Game.h"
#include "game/panels/GameIntroAnimation.h"
#include "library/LibraryViewUI.h"
#include "library/subjects/LibrarySubject.h"
#include "platform/desktop/DesktopPlatform.h"
#include "presentation/dialogs/Dialog.h"
#include "shell/App.h"
#include "shell/Loading.h"
#include "shell/menu/MainMenu.h"

using namespace brackwell;

namespace {

constexpr double WATCH_SECONDS = 3;
// For what a screen does as it opens to be over.
constexpr double SETTLING_SECONDS = 1.5;

class Watcher : public Component {
private:
    struct Moment {
        double time = Usage::milliseconds(CLOCK_MONOTONIC);
        double processorTime = Usage::milliseconds(CLOCK_PROCESS_CPUTIME_ID);
        int frames = Time::frameCount();
        int shown = Renderer::framesShown();
    };

    void awake() override { visit(); }

    Task<> visit() {
        co_await Loading::waitForHide();
        co_await watch("menu");
        Dialog::addToQueue("Alert Dialog", {{"title", "Quit?"}});
        co_await watch("dialog");
        Dialog::close(nullptr);
        co_await waitRealSeconds(SETTLING_SECONDS);
        LibraryViewUI& library = *MainMenu::instance->libraryView;
        library.show(&LibrarySubject::latestWithRoom());
        co_await waitUntil([&] { return !library.isBusy(); });
        co_await watch("library");
        Dialog::killAllDialogs();
        library.hide();
        co_await waitRealSeconds(SETTLING_SECONDS);
        Main::startNewGame(GameType::TIMED, "", "benchmark");
        co_await waitUntil(
            [] { return Game::instance && !Loading::isVisible() && !Game::instance->introAnimation->isActive(); });
        co_await watch("board");
        Game::instance->createCheatLetters("WORDPLAY");
        Game::instance->setMaxTilesNotification();
        co_await waitUntil([] { return Game::instance->isFrozen; });
        co_await watch("frozen");
        fmt::print("{0}\n", JSON::createJsonString(findings));
        std::fflush(stdout);
        Engine::quit();
    }

    Task<> watch(std::string name) {
        co_await waitRealSeconds(SETTLING_SECONDS);
        const Moment since;
        co_await waitRealSeconds(WATCH_SECONDS);
        const Moment now;
        const double seconds = (now.time - since.time) / 1000;
        findings[name] = Dictionary{{"rate", static_cast<double>(now.frames - since.frames) / seconds},
                                    {"shown", (now.shown - since.shown) / seconds},
                                    {"load", (now.processorTime - since.processorTime) / 1000 / seconds}};
    }

    Dictionary findings;
};

} // namespace

int main(int argc, char** argv) {
    return runWatched<Watcher>(argc, argv);
}
