// The game's resizable window, with the left mouse button as the finger.
#pragma once

#include "platform/PlatformOptions.h"
#include "platform/Window.h"
#include "platform/desktop/GlSurface.h"
#include "platform/desktop/SessionEnd.h"

#include <memory>

namespace brackwell {

class DesktopWindow : public Window {
public:
    explicit DesktopWindow(const PlatformOptions& options);

    int width() const override { return options.width; }
    int height() const override { return options.height; }
    float dpi() const override { return options.dpiAt(width(), height()); }
    ScreenArea safeArea() const override { return {0, 0, width(), height() - options.notchHeight}; }
    std::vector<Resolution> resolutions() const override;
    std::optional<WindowEvent> pollEvent() override;
    void waitForEvent(double seconds) override;
    void startTextInput(ScreenArea field) override;
    void stopTextInput() override;
    std::string clipboardText() const override;
    void setClipboardText(const std::string& text) override;
    void makeContextCurrent() override { surface.makeCurrent(); }
    void present() override;

private:
    void measure();
    std::optional<WindowEvent> translate(const SDL_Event& event);
    std::optional<WindowEvent> translateWindowChange(const SDL_WindowEvent& event);
    WindowEvent pointerEvent(WindowEvent::Type type, int x, int y) const;

    PlatformOptions options;
    GlSurface surface{GlSurface::Kind::ON_SCREEN};
    std::unique_ptr<SessionEnd> sessionEnd;
    float pixelsPerPoint = 1;
};

} // namespace brackwell
