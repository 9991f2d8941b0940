/*
 * Keeps an off-window picture in a texture, made anew when its size changes or its context has
 * gone, and leaves its framebuffer bound for drawing.
 */
#include "engine/render/gl/ColorBuffer.h"

#include <GLES3/gl3.h>

namespace brackwell {

bool ColorBuffer::bind(IVec2 size) {
    const bool isKept = framebuffer && size == bufferSize;
    if (!isKept) {
        bufferSize = size;
        framebuffer = GlObject(GlObject::Kind::FRAMEBUFFER);
        color = GlObject(GlObject::Kind::TEXTURE);
        glBindTexture(GL_TEXTURE_2D, color.id());
        // This storage can't be resized once made, so another size needs a new texture.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGB8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    if (!isKept) {
        // Attaching acts on whichever framebuffer is bound, so it must follow the bind above.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.id(), 0);
    }
    return isKept;
}

void ColorBuffer::release() {
    framebuffer = GlObject();
    color = GlObject();
}

} // namespace brackwell
