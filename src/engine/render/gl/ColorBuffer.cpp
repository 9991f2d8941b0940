#include "engine/render/gl/ColorBuffer.h"

#include <GLES3/gl3.h>

namespace brackwell {

bool ColorBuffer::bind(IVec2 size) {
    const bool isKept = framebuffer && size == bufferSize;
    if (!isKept) {
        bufferSize = size;
        framebuffer = GlObject(GlObject::Kind::FRAMEBUFFER);
        color = GlObject(GlObject::Kind::RENDERBUFFER);
        glBindRenderbuffer(GL_RENDERBUFFER, color.id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, size.x, size.y);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    if (!isKept) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color.id());
    }
    return isKept;
}

void ColorBuffer::release() {
    framebuffer = GlObject();
    color = GlObject();
}

} // namespace brackwell
