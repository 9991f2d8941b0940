// Shows only what changed in a frame, by copying those rectangles of the back buffer to the window and never swapping,
// so that the back buffer goes on holding the whole picture. Used only with a software renderer: it pays for every
// pixel that it hands to the display, so a frame that changes little then costs little. A graphics card shows a
// whole frame for next to nothing and in step with the display, so there the window swaps as usual.
#pragma once

#include "platform/Window.h"

#include <optional>
#include <span>

namespace brackwell {

class PartialPresent {
public:
    // For the context that is current; none when its driver can't copy a part of the back buffer.
    static std::optional<PartialPresent> forCurrentContext();

    // Areas in pixels from the bottom-left corner, of a window that covers `window`. The driver is not asked to copy
    // anything that lies outside it.
    void show(std::span<const ScreenArea> areas, ScreenArea window) const;

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    PartialPresent(CopySubBuffer copy, void* display, unsigned long drawable)
        : copy(copy), display(display), drawable(drawable) {}

    CopySubBuffer copy;
    void* display;
    unsigned long drawable;
};

} // namespace brackwell
