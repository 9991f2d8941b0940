#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/SessionEnd.h"
#include "shell/App.h"

using namespace brackwell;

int main(int argc, char** argv) {
    return App::runProgram(argc, argv, "Usage: quillory [OPTION...]\n", [](const PlatformOptions& options) {
        // The terminal gets warnings and errors; every line is in the developer panel's log.
        Log::setConsoleVerbose(false);
        const DesktopPlatform platform(options);
        Engine engine;
        const SessionEnd::Saving saving([&engine] { engine.pause(); });
        App::start();
        engine.run();
        // However the run ends, the game keeps what a pause would keep.
        engine.pause();
        return 0;
    });
}
