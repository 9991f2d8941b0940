/*
 * Turns SDL's window, input and clipboard into the game's own terms, and shows finished frames.
 * SDL counts mouse positions in points from the top left, the game in pixels from the bottom left,
 * so `measure` keeps the ratio between the two, and both pointer events and text fields are
 * converted with it. A change of size passes through `pollEvent`, which measures again before the
 * game hears of it. Frames are swapped whole, or shown by their changed areas where the current
 * context allows that, which `makeContextCurrent` finds out.
 */
#include "platform/desktop/DesktopWindow.h"

#include <algorithm>
#include <utility>

namespace brackwell {
namespace {

using Type = WindowEvent::Type;

constexpr float MOST_OF_DISPLAY = 0.92f;
constexpr int SMALLEST_WIDTH = 216;
constexpr int SMALLEST_HEIGHT = 384;

// Cuts the fraction off rather than rounding: 1080 by 0.92 is 993.6 and gives 993.
int scaled(int length, float factor) {
    return static_cast<int>(static_cast<float>(length) * factor);
}

Key keyFor(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) {
        // Relies on `Key` listing its letters in a row from A to Z, as SDL does: c is two past a,
        // so it becomes `Key::A` plus 2.
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    }
    switch (code) {
    case SDLK_RETURN: return Key::RETURN;
    case SDLK_KP_ENTER: return Key::KEYPAD_ENTER;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::ESCAPE;
    case SDLK_BACKSPACE: return Key::BACKSPACE;
    case SDLK_DELETE: return Key::DELETE;
    case SDLK_TAB: return Key::TAB;
    case SDLK_SPACE: return Key::SPACE;
    case SDLK_LEFT: return Key::LEFT;
    case SDLK_RIGHT: return Key::RIGHT;
    case SDLK_UP: return Key::UP;
    case SDLK_DOWN: return Key::DOWN;
    case SDLK_HOME: return Key::HOME;
    case SDLK_END: return Key::END;
    default: return Key::NONE;
    }
}

// A key that the game has no name for gives no event at all, neither when pressed nor when let go.
std::optional<WindowEvent> keyEvent(const SDL_KeyboardEvent& event) {
    const Key key = keyFor(event.keysym.sym);
    if (key == Key::NONE) {
        return std::nullopt;
    }
    return WindowEvent{.type = event.type == SDL_KEYDOWN ? Type::KEY_DOWN : Type::KEY_UP,
                       .key = key,
                       .isRepeat = event.repeat != 0,
                       .isShiftDown = (event.keysym.mod & KMOD_SHIFT) != 0,
                       .isControlDown = (event.keysym.mod & KMOD_CTRL) != 0};
}

} // namespace

DesktopWindow::DesktopWindow(const PlatformOptions& chosen) : options(chosen) {
    // If either side is missing, both are worked out anew, so that the window keeps the default
    // shape.
    if (options.width <= 0 || options.height <= 0) {
        SDL_Rect display{};
        options.height = PlatformOptions::DEFAULT_HEIGHT;
        if (SDL_GetDisplayUsableBounds(0, &display) == 0) {
            // On a display with 1000 usable points of height, the window gets at most 920. If the
            // display can't be asked, the default height stands.
            options.height = std::min(options.height, scaled(display.h, MOST_OF_DISPLAY));
        }
        // Multiplied before it is divided, since whole-number division of the two defaults first
        // would lose the fraction of their ratio.
        options.width = options.height * PlatformOptions::DEFAULT_WIDTH / PlatformOptions::DEFAULT_HEIGHT;
    }
    surface.openWindow(options.width, options.height);
    SDL_SetWindowMinimumSize(surface.window(), SMALLEST_WIDTH, SMALLEST_HEIGHT);
    sessionEnd = std::make_unique<SessionEnd>(surface.window());
    // SDL may begin with text input switched on. Off from here, text events come only between
    // `startTextInput` and `stopTextInput`.
    SDL_StopTextInput();
    measure();
}

// Overwrites the size in `options` with the drawable's size in pixels. A drawable 1600 high in a
// window of 800 points gives a ratio of 2. The floor of 1 keeps a window without height from
// dividing by zero.
void DesktopWindow::measure() {
    int pointsHigh = 0;
    SDL_GL_GetDrawableSize(surface.window(), &options.width, &options.height);
    SDL_GetWindowSize(surface.window(), nullptr, &pointsHigh);
    pixelsPerPoint = static_cast<float>(height()) / static_cast<float>(std::max(pointsHigh, 1));
}

// Only width and height are kept, so modes that differ just in refresh rate appear more than once.
// If SDL reports an error instead of a count, the number is negative and the list stays empty.
std::vector<Resolution> DesktopWindow::resolutions() const {
    std::vector<Resolution> modes;
    for (int index = 0; index < SDL_GetNumDisplayModes(0); ++index) {
        if (SDL_DisplayMode mode{}; SDL_GetDisplayMode(0, index, &mode) == 0) {
            modes.push_back({mode.w, mode.h});
        }
    }
    return modes;
}

std::optional<WindowEvent> DesktopWindow::pollEvent() {
    // Events without a meaning for the game are skipped here, so an empty result means that the
    // queue has run dry, and a caller may loop until then.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (auto translated = translate(event)) {
            return translated;
        }
    }
    return std::nullopt;
}

std::optional<WindowEvent> DesktopWindow::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other buttons are dropped on both press and release, so the game never sees half a click
        // from them.
        if (event.button.button != SDL_BUTTON_LEFT) {
            return std::nullopt;
        }
        return pointerEvent(event.type == SDL_MOUSEBUTTONDOWN ? Type::POINTER_DOWN : Type::POINTER_UP, event.button.x,
                            event.button.y);
    case SDL_MOUSEMOTION: return pointerEvent(Type::POINTER_MOVE, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: {
        WindowEvent turn = pointerEvent(Type::WHEEL, event.wheel.mouseX, event.wheel.mouseY);
        // The precise figure keeps the fractions of a step that touchpads and smooth wheels send.
        turn.wheel = event.wheel.preciseY;
        return turn;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: return keyEvent(event.key);
    case SDL_TEXTINPUT: return WindowEvent{.type = Type::TEXT, .text = event.text.text};
    case SDL_WINDOWEVENT: return translateWindowChange(event.window);
    case SDL_QUIT: return WindowEvent{.type = Type::QUIT};
    default: return std::nullopt;
    }
}

std::optional<WindowEvent> DesktopWindow::translateWindowChange(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Measured first, so that the game finds the new size when it handles `RESIZED`, and later
        // pointer events use the new ratio.
        measure();
        followTheSize();
        return WindowEvent{.type = Type::RESIZED};
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent{.type = Type::FOCUS_GAINED};
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent{.type = Type::FOCUS_LOST};
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return WindowEvent{.type = Type::PAUSED};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return WindowEvent{.type = Type::RESUMED};
    case SDL_WINDOWEVENT_EXPOSED: return WindowEvent{.type = Type::EXPOSED};
    default: return std::nullopt;
    }
}

// Scales to pixels, then flips the vertical axis. With a height of 1600 and a ratio of 2, a point
// 100 from the top becomes 1600 - 200 = 1400 from the bottom.
WindowEvent DesktopWindow::pointerEvent(Type type, int x, int y) const {
    return {.type = type,
            .x = static_cast<float>(scaled(x, pixelsPerPoint)),
            .y = static_cast<float>(height() - scaled(y, pixelsPerPoint))};
}

void DesktopWindow::waitForEvent(double seconds) {
    constexpr double MILLISECONDS_PER_SECOND = 1000;
    // The null leaves the event in the queue for `pollEvent`. Fractions of a millisecond are cut
    // off: 0.0167 seconds waits 16, and less than 0.001 doesn't wait.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * MILLISECONDS_PER_SECOND));
}

void DesktopWindow::startTextInput(ScreenArea field) {
    const float toPoints = 1 / pixelsPerPoint;
    // The reverse of `pointerEvent`, for the field's top edge. With a height of 1600 and a ratio
    // of 2, a field 100 high whose lower edge is at 400 has its top 1600 - 400 - 100 = 1100 pixels
    // down, which is 550 points.
    const SDL_Rect place{scaled(field.x, toPoints), scaled(height() - field.y - field.height, toPoints),
                         scaled(field.width, toPoints), scaled(field.height, toPoints)};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

void DesktopWindow::stopTextInput() {
    SDL_StopTextInput();
}

std::string DesktopWindow::clipboardText() const {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopWindow::setClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void DesktopWindow::makeContextCurrent() {
    surface.makeCurrent();
    // The check needs a current context, so it follows `makeCurrent`. It is made once for a
    // window, and again only if the surface has another one by then.
    if (std::exchange(presentChecked, surface.window()) != surface.window()) {
        partialPresent = PartialPresent::forCurrentContext();
    }
}

void DesktopWindow::followTheSize() {
    // The driver sizes the back buffer anew only when it swaps, and copying a part of a buffer that no longer fits the
    // window shows it out of place, or ends the connection to the display once the window has grown.
    if (partialPresent) {
        SessionEnd::outsideTheGame([&] { SDL_GL_SwapWindow(surface.window()); });
    }
}

void DesktopWindow::present(std::span<const ScreenArea> changed) {
    SessionEnd::outsideTheGame([&] {
        if (partialPresent) {
            int width = 0;
            int height = 0;
            // Asked afresh for each frame, since `measure` runs only once a size event has been
            // polled, and the window may have changed before that.
            SDL_GL_GetDrawableSize(surface.window(), &width, &height);
            partialPresent->show(changed, {0, 0, width, height});
        } else {
            SDL_GL_SwapWindow(surface.window());
        }
    });
}

} // namespace brackwell
