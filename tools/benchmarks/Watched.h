// The game started just as its own main starts it, in a real window and on the real clock, with a benchmark's watcher
// component in its scene. The windowed benchmark programs differ only in what their watcher does.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/DesktopPlatform.h"
#include "shell/App.h"

namespace brackwell {

template <typename Watcher>
int runWatched(int argc, char** argv) {
    return App::runProgram(argc, argv, "Run by quillory-bench.\n", [](const PlatformOptions& options) {
        Log::setConsoleVerbose(false);
        const DesktopPlatform platform(options);
        Engine engine;
        App::start();
        Scene::root().createChild("Watcher").addComponent<Watcher>();
        engine.run();
        return 0;
    });
}

} // namespace brackwell
