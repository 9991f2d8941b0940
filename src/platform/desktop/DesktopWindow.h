// The game's resizable window, with the left mouse button as the finger.
#pragma once

#include "platform/PlatformOptions.h"
#include "platform/Window.h"
#include "platform/desktop/GlSurface.h"
#include "platform/desktop/PartialPresent.h"
#include "platform/desktop/SessionEnd.h"

#include <memory>

namespace brackwell {

// Answers for size, dpi and safe area from its own copy of the options, and draws through an
// on-screen GL surface. That surface starts SDL's video system as it is constructed, so the
// display can be asked about before a window exists. Drawing needs a current context before a
// frame is presented.
class DesktopWindow : public Window {
public:
    explicit DesktopWindow(const PlatformOptions& options);

    int width() const override { return options.width; }
    int height() const override { return options.height; }
    float dpi() const override { return options.dpiAt(width(), height()); }
    // Measured from the bottom-left corner, so the notch comes off the top: a height of 1000 with
    // a notch of 50 leaves 0 to 950.
    ScreenArea safeArea() const override { return {0, 0, width(), height() - options.notchHeight}; }
    std::vector<Resolution> resolutions() const override;
    std::optional<WindowEvent> pollEvent() override;
    void waitForEvent(double seconds) override;
    void startTextInput(ScreenArea field) override;
    void stopTextInput() override;
    std::string clipboardText() const override;
    void setClipboardText(const std::string& text) override;
    void makeContextCurrent() override;
    bool keepsPicture() const override { return partialPresent.has_value(); }
    void present(std::span<const ScreenArea> changed) override;

private:
    void measure();
    void followTheSize();
    std::optional<WindowEvent> translate(const SDL_Event& event);
    std::optional<WindowEvent> translateWindowChange(const SDL_WindowEvent& event);
    WindowEvent pointerEvent(WindowEvent::Type type, int x, int y) const;

    PlatformOptions options;
    GlSurface surface{GlSurface::Kind::ON_SCREEN};
    // Declared after the surface and so destroyed before it: the watcher thread is joined while
    // the window is still open.
    std::unique_ptr<SessionEnd> sessionEnd;
    // Asked again for each window that the context draws to.
    const SDL_Window* presentChecked = nullptr;
    std::optional<PartialPresent> partialPresent;
    float pixelsPerPoint = 1;
};

} // namespace brackwell
