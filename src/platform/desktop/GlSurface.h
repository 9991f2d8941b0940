// An SDL window with an OpenGL ES 3 context, on the screen or off it.
#pragma once

#include <SDL.h>

#include <memory>

namespace brackwell {

class GlSurface {
public:
    enum class Kind { ON_SCREEN, OFFSCREEN };

    // Starts SDL's video system, for the size of the display to be asked before there is a window. Throws on failure.
    explicit GlSurface(Kind kind);

    // Replaces the window, if there is one; the context and all it holds are kept.
    void openWindow(int width, int height);
    void makeCurrent();

    SDL_Window* window() const { return sdlWindow.get(); }

private:
    Kind kind;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> sdlWindow{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

} // namespace brackwell
