#include "engine/Engine.h"
#include "platform/desktop/DesktopPlatform.h"
#include "shell/App.h"

using namespace brackwell;

int main(int argc, char** argv) {
    return App::runProgram(argc, argv, "Usage: quillory [OPTION...]\n", [](const PlatformOptions& options) {
        const DesktopPlatform platform(options);
        Engine engine;
        App::start();
        engine.run();
        return 0;
    });
}
