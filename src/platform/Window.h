// The screen: its measures, what the player does to it, and the OpenGL ES 3 surface. Positions are in pixels from
// the bottom-left corner.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brackwell {

// The keys that the app tells apart. Letters and digits also arrive as TEXT events while text input is on.
// clang-format off
enum class Key {
    NONE, RETURN, KEYPAD_ENTER, ESCAPE, BACKSPACE, DELETE, TAB, SPACE, LEFT, RIGHT, UP, DOWN, HOME, END,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z
};
// clang-format on

struct WindowEvent {
    enum class Type {
        POINTER_DOWN,
        POINTER_MOVE,
        POINTER_UP,
        WHEEL,
        KEY_DOWN,
        KEY_UP,
        TEXT,
        RESIZED,
        FOCUS_GAINED,
        FOCUS_LOST,
        PAUSED, // minimised, or sent to the background
        RESUMED,
        EXPOSED, // what the window showed must be shown again
        QUIT
    };

    Type type = Type::POINTER_MOVE;
    float x = 0; // pointer and wheel events
    float y = 0;
    float wheel = 0; // notches, positive away from the player
    Key key = Key::NONE;
    bool isRepeat = false;
    bool isShiftDown = false;
    bool isControlDown = false;
    std::string text; // UTF-8
};

struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenArea&) const = default;
};

struct Resolution {
    int width = 0;
    int height = 0;

    bool operator==(const Resolution&) const = default;
};

class Window {
public:
    virtual ~Window() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual float dpi() const = 0;
    // The part that no notch or system bar covers.
    virtual ScreenArea safeArea() const = 0;
    // One for each mode of the display, so a size comes once for each of its refresh rates.
    virtual std::vector<Resolution> resolutions() const { return {{width(), height()}}; }

    virtual std::optional<WindowEvent> pollEvent() = 0;
    // Sleeps until there is an event to poll, or the time is up.
    virtual void waitForEvent(double seconds) = 0;

    // The system's text entry (on a phone, its keyboard), for a field that lies at `field`.
    virtual void startTextInput(ScreenArea field) = 0;
    virtual void stopTextInput() = 0;
    virtual std::string clipboardText() const = 0;
    virtual void setClipboardText(const std::string& text) = 0;

    // Call before any OpenGL call. The first call creates the context, so a run that never draws never starts GL.
    // Framebuffer 0 is then width() by height(), with depth and stencil. Throws when there is no ES 3.
    virtual void makeContextCurrent() = 0;
    // Whether framebuffer 0 still holds the last frame when the next one begins, so that a frame can draw only what
    // has changed, straight into it. Known once the context is current.
    virtual bool keepsPicture() const { return false; }
    // Whether framebuffer 0, though not to be drawn in, keeps what is copied into it until it is copied over, so that
    // a frame that is drawn elsewhere need copy only what changed.
    virtual bool keepsCopies() const { return false; }
    // Shows the frame. A window that keeps its picture shows anew only the areas `changed`, in pixels; any other
    // shows all of it.
    virtual void present(std::span<const ScreenArea> changed) = 0;
};

} // namespace brackwell
