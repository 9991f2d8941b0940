// Copies a picture of the screen, a texture of the target's own size, into a framebuffer where some areas are, pixel
// for pixel. It draws them, all at once, rather than copying each: a software driver finishes everything that it was
// asked to draw before each copy, which wakes all its threads, and then again after it.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/GlObject.h"

#include <span>
#include <vector>

namespace brackwell {

class PictureCopy {
public:
    // Leaves `target` bound, and the scissor test, blending and the shader off.
    void draw(unsigned picture, IVec2 size, unsigned target, std::span<const Rect> areas);

private:
    std::vector<Vec2> corners;
};

} // namespace brackwell
