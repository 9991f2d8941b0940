// A texture that a camera draws into: 8 bits a channel, with a 16-bit depth buffer. It is transparent until then.
#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/Batcher.h"

namespace brackwell {

class RenderTexture : public Texture {
public:
    enum class Depth { NONE, BUFFERED };

    // One of several samples a pixel may be drawn a band of rows at a time, its samples kept only for a band: they
    // take as much memory as that many pictures of its size, and a band needs only its own share of them.
    RenderTexture(int width, int height, int sampleCount = 1, Depth depth = Depth::NONE, int bands = 1);

    // Rows of the texture, counted from the bottom.
    struct Rows {
        int bottom;
        int height;
    };

    std::string name;
    // How far, in pixels, the shapes in it may stray from where they were last drawn before they are drawn again,
    // while they keep moving. They are always drawn where they come to rest, once they have stood still for as long
    // as ambient motion does between its steps.
    float driftAllowance = 0;

    int sampleCount() const { return samples; }
    int bandCount() const { return bands; }
    Rows bandRows(int band) const;
    Rect wholeArea() const override { return {0, 0, 1, 1}; }

    // What has been drawn so far. The current render target stays current.
    Bitmap readPixels();

    // For the renderer: all drawing between the two goes into this texture. One of several bands is drawn a band
    // between `beginDrawing` and `endDrawing(band)`, as into a target as tall as the band whose bottom row is its own.
    void beginDrawing();
    void endDrawing();
    void endDrawing(int band);
    // Whether this is worth drawing, and if so remembers it as drawn.
    bool isNewPicture(const Batcher::Recording& recording, Color clearColor);

private:
    void upload() override;

    int samples;
    bool hasDepth;
    int bands;
    GlObject framebuffer;
    GlObject depth;
    GlObject multisampleFramebuffer;
    GlObject multisampleColor;
    GlObject bandFramebuffer;
    GlObject bandColor;

    Batcher::Recording drawn;
    Batcher::Recording latest;
    // When `latest` last changed. Ambient motion changes it on every few frames alone.
    int movedFrame = 0;
    Color drawnClearColor;
};

// Call before leaving a framebuffer that has been drawn into. The software driver keeps a spare queue for each pass
// that overlaps another, and an idle queue holds on to textures long after they are deleted. A GPU is never waited for.
void finishPass();

// The pixels of the bound framebuffer as they stand, top row first.
Bitmap readFramebuffer(IVec2 size);

} // namespace brackwell
