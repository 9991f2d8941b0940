/*
 * Lets a texture be drawn into through framebuffers that are made when it is uploaded. Drawing
 * goes into the multisampled one if there is one, else the band's, else the texture's own, and
 * ending it copies the result down that same chain. So the texture holds a whole picture only once
 * drawing has ended for each band. Comparing recordings tells whether drawing is needed at all.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Time.h"
#include "engine/render/gl/ChangedAreas.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace brackwell {
namespace {

// Remembers the framebuffer bound for drawing and, at the end of the scope, binds it again for
// both drawing and reading.
class FramebufferRestorer {
public:
    FramebufferRestorer() { glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous); }
    FramebufferRestorer(const FramebufferRestorer&) = delete;
    FramebufferRestorer& operator=(const FramebufferRestorer&) = delete;
    ~FramebufferRestorer() { glBindFramebuffer(GL_FRAMEBUFFER, previous); }

private:
    GLint previous = 0;
};

GlObject bindNewFramebuffer() {
    GlObject framebuffer(GlObject::Kind::FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    return framebuffer;
}

// The buffer is attached to whichever framebuffer is bound, so that one must be bound first. Zero
// samples gives an ordinary buffer.
GlObject attachRenderbuffer(GLenum attachment, GLenum format, IVec2 size, int samples) {
    GlObject buffer(GlObject::Kind::RENDERBUFFER);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
    return buffer;
}

// Clears the bound framebuffer to transparent, all of it, whatever clipping and clear colour are set.
void clearWhole() {
    const GLboolean wasScissored = glIsEnabled(GL_SCISSOR_TEST);
    std::array<GLfloat, 4> clearColor{};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor.data());
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    if (wasScissored == GL_TRUE) {
        glEnable(GL_SCISSOR_TEST);
    }
}

} // namespace

RenderTexture::RenderTexture(int width, int height, int sampleCount, Depth depth, int bandCount)
    : Texture(glm::max(IVec2(width, height), 1), Filter::SMOOTH), samples(sampleCount),
      hasDepth(depth == Depth::BUFFERED), bands(sampleCount > 1 ? std::max(bandCount, 1) : 1) {}

// Neighbouring bands work out their shared edge alike, so they meet without gap or overlap: 100
// rows in 3 bands give 33, 33 and 34.
RenderTexture::Rows RenderTexture::bandRows(int band) const {
    const int bottom = height() * band / bands;
    return {bottom, height() * (band + 1) / bands - bottom};
}

void RenderTexture::upload() {
    uploadPremultiplied(nullptr);

    const FramebufferRestorer restorer;
    framebuffer = bindNewFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, object.id(), 0);
    // Made transparent by a clear, not from a blank picture as large as it: that would be a second one in memory.
    clearWhole();

    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    const int extraSamples = samples > 1 ? std::min(samples, maxSamples) : 0;
    // The tallest band: the rows of one differ from another's by one at most.
    const IVec2 drawnSize(width(), (height() + bands - 1) / bands);
    if (bands > 1) {
        // Samples are smoothed only into a picture of their own size and place: a band goes into the texture by way
        // of one. Without samples to smooth, a band is drawn into it.
        bandFramebuffer = bindNewFramebuffer();
        bandColor = attachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, drawnSize, 0);
    }
    if (extraSamples > 0) {
        multisampleFramebuffer = bindNewFramebuffer();
        multisampleColor = attachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, drawnSize, extraSamples);
    }
    // Goes to the framebuffer bound last, which is the one that beginDrawing picks. Its sample
    // count must match the colour buffer's there, or the framebuffer is incomplete.
    if (hasDepth) {
        depth = attachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, drawnSize, extraSamples);
    }
}

void RenderTexture::beginDrawing() {
    bind();
    finishPass();
    // Sampling a texture while drawing into it is undefined in GL, so it does not stay bound.
    glBindTexture(GL_TEXTURE_2D, 0);
    const GlObject& drawn = multisampleFramebuffer ? multisampleFramebuffer
                            : bandFramebuffer      ? bandFramebuffer
                                                   : framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, drawn.id());
}

void RenderTexture::endDrawing() {
    endDrawing(0);
}

void RenderTexture::endDrawing(int band) {
    finishPass();
    if (bandFramebuffer) {
        const Rows rows = bandRows(band);
        if (multisampleFramebuffer) {
            // Reading still comes from the multisampled framebuffer that beginDrawing bound, so
            // only the drawing side is switched. The scissor test cuts blits too, so it must not
            // be left on with a smaller area.
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, bandFramebuffer.id());
            glBlitFramebuffer(0, 0, width(), rows.height, 0, 0, width(), rows.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, bandFramebuffer.id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.id());
        // For band 2 of 3 in 100 rows, rows 0 to 34 land on rows 66 to 100.
        glBlitFramebuffer(0, 0, width(), rows.height, 0, rows.bottom, width(), rows.bottom + rows.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        finishPass();
    } else if (multisampleFramebuffer) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.id());
        glBlitFramebuffer(0, 0, width(), height(), 0, 0, width(), height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
        finishPass();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    markChanged();
}

// Drift is measured from what was last drawn, so it cannot add up unseen: with an allowance of
// 0.5, shapes 0.3 away are held while they move, but drawn at 0.6, or at 0.3 once they rest. After
// true the caller must draw, since the recording already counts as drawn.
bool RenderTexture::isNewPicture(const Batcher::Recording& recording, Color clearColor) {
    if (!(recording == latest)) {
        movedFrame = Time::frameCount();
        latest = recording;
    }
    const bool isMoving = Time::isStillMoving(movedFrame);
    // A texture that is not on the GPU yet, or no longer, holds no drawing at all.
    if (object && clearColor == drawnClearColor && changedAreas(drawn, recording, driftAllowance).empty()) {
        if (recording == drawn || isMoving) {
            return false;
        }
    }
    drawn = recording;
    drawnClearColor = clearColor;
    return true;
}

Bitmap RenderTexture::readPixels() {
    bind();
    const FramebufferRestorer restorer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    Bitmap bitmap = readFramebuffer(size());
    for (size_t i = 0; i < bitmap.pixels.size(); i += Bitmap::BYTES_PER_PIXEL) {
        std::uint8_t* pixel = &bitmap.pixels[i];
        // Divides the alpha back out: 64 under an alpha of 128 becomes 127. A pixel without alpha
        // is skipped, as it would divide by zero, and the cap keeps a channel larger than its
        // alpha from wrapping round.
        for (int channel = 0; pixel[3] > 0 && channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>(std::min(255, pixel[channel] * 255 / pixel[3]));
        }
    }
    return bitmap;
}

void finishPass() {
    if (std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe")) {
        glFinish();
    }
}

Bitmap readFramebuffer(IVec2 size) {
    Bitmap bitmap = Bitmap::blank(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL hands over the bottom row first.
    bitmap.flipRows();
    return bitmap;
}

} // namespace brackwell
