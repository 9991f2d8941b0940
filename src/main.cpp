#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "platform/desktop/DesktopPlatform.h"
#include "shell/App.h"

using namespace brackwell;

int main(int argc, char** argv) {
    return App::runProgram(argc, argv, "Usage: quillory [OPTION...]\n", [](const PlatformOptions& options) {
        // The terminal gets warnings and errors; every line is in the developer panel's log.
        Log::setConsoleVerbose(false);
        const DesktopPlatform platform(options);
        Engine engine;
        App::start();
        engine.run();
        return 0;
    });
}
