/*
 * Stands in for a real window with a queue of events and a size kept in its options. push() and
 * resize() fill the queue, and pollEvent() empties it oldest first. The GL surface is created by
 * the first makeContextCurrent(); until then, resizing only changes the numbers and presenting
 * does nothing.
 */
#include "platform/headless/OffscreenWindow.h"

#include "platform/Platform.h"
#include "platform/desktop/GlSurface.h"

namespace brackwell {

OffscreenWindow::OffscreenWindow(const PlatformOptions& chosen) : options(chosen) {
    // One unusable side replaces both, so 800 by 0 becomes the default size and not 800 by the
    // default height.
    if (options.width <= 0 || options.height <= 0) {
        options.width = PlatformOptions::DEFAULT_WIDTH;
        options.height = PlatformOptions::DEFAULT_HEIGHT;
    }
}

OffscreenWindow::~OffscreenWindow() = default;

void OffscreenWindow::resize(int width, int height, int notchHeight) {
    options.width = width;
    options.height = height;
    options.notchHeight = notchHeight;
    push({.type = WindowEvent::Type::RESIZED});
    if (surface) {
        // An offscreen surface can't change its size, and a new one starts blank.
        surface->openWindow(width, height);
        push({.type = WindowEvent::Type::EXPOSED});
    }
}

float OffscreenWindow::dpi() const {
    return options.dpiAt(width(), height());
}

std::optional<WindowEvent> OffscreenWindow::pollEvent() {
    if (events.empty()) {
        return std::nullopt;
    }
    WindowEvent event = std::move(events.front());
    events.pop_front();
    return event;
}

void OffscreenWindow::waitForEvent(double seconds) {
    if (events.empty()) {
        // No event can arrive during the sleep, so the whole wait passes on the platform's clock.
        // With an event queued, no time passes.
        Platform::clock().sleep(seconds);
    }
}

void OffscreenWindow::makeContextCurrent() {
    if (!surface) {
        // Stored only once its window is open, so a failure on the way leaves no half-made surface
        // behind.
        auto started = std::make_unique<GlSurface>(GlSurface::Kind::OFFSCREEN);
        started->openWindow(width(), height());
        surface = std::move(started);
    }
    surface->makeCurrent();
}

void OffscreenWindow::present(std::span<const ScreenArea> /*changed*/) {
    if (surface) {
        SDL_GL_SwapWindow(surface->window());
    }
}

} // namespace brackwell
