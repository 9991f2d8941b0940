// The least that any GL program costs on this machine: a window that is cleared and shown, with none of the game.
// Prints a line after its first frame, and then one of JSON. Any argument makes the window an offscreen one.
#include "benchmarks/Usage.h"
#include "platform/PlatformOptions.h"
#include "platform/desktop/GlSurface.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

using namespace brackwell;

int main(int argc, char** /*argv*/) {
    constexpr int FRAMES = 100;
    GlSurface surface(argc > 1 ? GlSurface::Kind::OFFSCREEN : GlSurface::Kind::ON_SCREEN);
    surface.openWindow(PlatformOptions::DEFAULT_WIDTH, PlatformOptions::DEFAULT_HEIGHT);
    surface.makeCurrent();
    const auto showFrame = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(surface.window());
        glFinish();
    };
    showFrame();
    fmt::print("shown {0}\n", Usage::milliseconds(CLOCK_PROCESS_CPUTIME_ID));
    std::fflush(stdout);

    const double start = Usage::milliseconds(CLOCK_MONOTONIC);
    for (int frame = 0; frame < FRAMES; ++frame) {
        showFrame();
    }
    fmt::print(R"({{"frame": {0}, "peak": {1}, "renderer": "{2}"}}{3})",
               (Usage::milliseconds(CLOCK_MONOTONIC) - start) / FRAMES, Usage::peakMegabytes(),
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)), '\n');
}
