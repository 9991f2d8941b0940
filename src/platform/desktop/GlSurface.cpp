#include "platform/desktop/GlSurface.h"

#include "platform/Heap.h"

#include <stdexcept>
#include <string>

namespace brackwell {
namespace {

void require(bool didWork, const std::string& what) {
    if (!didWork) {
        throw std::runtime_error("Couldn't " + what + ": " + SDL_GetError());
    }
}

} // namespace

GlSurface::GlSurface(Kind kind) : kind(kind) {
    Heap::keepLargeBlocksApart();
    if (kind == Kind::OFFSCREEN) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A window on the screen is drawn through GLX where it can be, since a software renderer can show a part of a
    // frame there; SDL goes to EGL by itself where GLX can't make an ES context.
    if (kind == Kind::OFFSCREEN) {
        SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    }
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "start the display");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Loaded for the life of the process: drivers leave memory behind when they are unloaded.
    require(SDL_GL_LoadLibrary(nullptr) == 0, "load the graphics driver");
}

void GlSurface::openWindow(int width, int height) {
    const Uint32 flags = kind == Kind::ON_SCREEN ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    SDL_Window* opened = SDL_CreateWindow("Quillory", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | flags);
    require(opened != nullptr, "open a window");
    if (context) {
        SDL_GL_MakeCurrent(opened, context.get());
    }
    sdlWindow.reset(opened);
}

void GlSurface::makeCurrent() {
    if (!context) {
        context.reset(SDL_GL_CreateContext(window()));
        require(context != nullptr, "start OpenGL ES 3");
        SDL_GL_SetSwapInterval(kind == Kind::ON_SCREEN ? 1 : 0);
    }
    require(SDL_GL_MakeCurrent(window(), context.get()) == 0, "draw to the window");
}

} // namespace brackwell

#if __has_feature(address_sanitizer)
// SDL connects to the desktop's message bus along with the display, and that library never frees its set-up.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus\n";
}
#endif
