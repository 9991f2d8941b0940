// A window that nobody sees. Its events are the ones pushed into it, and it has a real ES 3 surface from the moment
// that something draws.
#pragma once

#include "platform/PlatformOptions.h"
#include "platform/Window.h"

#include <deque>
#include <memory>

namespace brackwell {

class GlSurface;

class OffscreenWindow : public Window {
public:
    explicit OffscreenWindow(const PlatformOptions& options);
    ~OffscreenWindow() override;

    void push(WindowEvent event) { events.push_back(std::move(event)); }
    void resize(int width, int height, int notchHeight = 0);
    bool isTextInputOn() const { return isTakingText; }

    int width() const override { return options.width; }
    int height() const override { return options.height; }
    float dpi() const override;
    ScreenArea safeArea() const override { return {0, 0, options.width, options.height - options.notchHeight}; }
    std::optional<WindowEvent> pollEvent() override;
    void waitForEvent(double seconds) override;
    void startTextInput(ScreenArea /*field*/) override { isTakingText = true; }
    void stopTextInput() override { isTakingText = false; }
    std::string clipboardText() const override { return clipboard; }
    void setClipboardText(const std::string& text) override { clipboard = text; }
    void makeContextCurrent() override;
    // Its surface is a single buffer, which nothing but a copy changes. Drawn in, it would blend in another pixel
    // format than the pictures that tests and the gallery take.
    bool keepsCopies() const override { return surface != nullptr; }
    void present(std::span<const ScreenArea> changed) override;

private:
    PlatformOptions options;
    std::deque<WindowEvent> events;
    std::string clipboard;
    bool isTakingText = false;
    std::unique_ptr<GlSurface> surface;
};

} // namespace brackwell
