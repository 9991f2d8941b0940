// A framebuffer of one colour buffer, 8 bits a channel, without alpha: a picture of the screen kept off the window. Its
// colour is a texture, so that it can be drawn from as well as copied.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/GlObject.h"

namespace brackwell {

class ColorBuffer {
public:
    // Binds it, made anew at `size` if it isn't that size. Says whether it still holds what was drawn into it.
    bool bind(IVec2 size);
    void release();

    explicit operator bool() const { return static_cast<bool>(framebuffer); }
    unsigned id() const { return framebuffer.id(); }
    unsigned texture() const { return color.id(); }
    IVec2 size() const { return bufferSize; }
    // None once it is released.
    int pixels() const { return framebuffer ? bufferSize.x * bufferSize.y : 0; }

private:
    GlObject framebuffer;
    GlObject color;
    IVec2 bufferSize{0};
};

} // namespace brackwell
