// What lies under the layers of a frame that change: a picture of the frame's first shapes, kept for as long as each
// frame begins with them. A layer that changes all over the screen, such as a dialog's shade while it fades, is then
// drawn over a copy of that picture instead of over everything beneath it drawn again.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/Batcher.h"
#include "engine/render/gl/ColorBuffer.h"
#include "engine/render/gl/PictureCopy.h"

#include <span>
#include <vector>

namespace brackwell {

class StillPicture {
public:
    // The shapes that it shows: the first of a frame's.
    const Batcher::Recording& shapes() const { return held; }
    // Whether `frame` begins with those shapes. Then it is drawn as the picture and the rest of the frame.
    bool isUnder(const Batcher::Recording& frame) const;
    // Whether `frame` begins with as many shapes in the same runs, which may have changed, so that the picture can be
    // drawn again where they did.
    bool isAlignedWith(const Batcher::Recording& frame) const;

    // How many times over the shapes beneath must cover the screen for a picture of them to be worth its upkeep: many
    // where a copy costs about as much as drawing a layer, as one to or from the window's own framebuffer does, which
    // is laid out otherwise than ours, and where the picture must be drawn first or takes the place of another; but
    // only half of it where the picture is a copy of a framebuffer of ours, alike to it, which costs a software driver
    // little beside drawing what it shows.
    static constexpr float LEAST_LAYERS = 2;
    static constexpr float LEAST_LAYERS_COPIED = 0.5F;

    // Whether a picture of `frame`'s first `vertices` is worth keeping, when `changed` must be drawn of a screen of
    // `screenSize`: when much must be drawn, and the shapes beneath cover it at least `leastLayers` times over; or when
    // less must be, but they lie many layers deep beneath it.
    static bool isWorthKeeping(const Batcher::Recording& frame, size_t vertices, std::span<const Rect> changed,
                               Vec2 screenSize, float leastLayers);
    // Whether `frame`'s first `vertices` lie so many layers deep beneath `changed`, which covers a fair share of a
    // screen of `screenSize`, that a copy of them is far quicker than drawing them there again.
    static bool isDeepUnder(const Batcher::Recording& frame, size_t vertices, std::span<const Rect> changed,
                            Vec2 screenSize);

    // Whether the areas cover most of a screen of `screenSize`, so that drawing them costs about as much as all of it.
    static bool isMostOf(std::span<const Rect> areas, Vec2 screenSize);
    // Whether they cover so little of it that a copy of the screen mended there is a picture as cheaply made as any.
    static bool isLittleOf(std::span<const Rect> areas, Vec2 screenSize);

    // Counts the frames that draw too little of the screen, or too little over what it shows, for the picture to be of
    // use, and says when it has gone unused for long enough to be let go.
    bool isLongUnused(std::span<const Rect> changed, Vec2 screenSize);

    // Binds it, made at the size if it isn't, for what it shows to be drawn into it.
    void bind(IVec2 pictureSize);
    // What it shows from now on.
    void hold(Batcher::Recording shapes) {
        held = std::move(shapes);
        unusedFrames = 0;
    }
    // Into the framebuffer `target`, where `areas` are, as it is, and leaves it bound. The scissor test is left off,
    // and blending may be.
    void copyTo(unsigned target, std::span<const Rect> areas);
    // From the framebuffer `source`, where `areas` are, which show there the very shapes that it is to hold.
    void copyFrom(unsigned source, std::span<const Rect> areas) const;
    void release();
    int pixels() const { return picture.pixels(); }
    // Copies a pixel from the framebuffer `screen`, and if `isBackToo`, back again both ways that it copies, in a
    // picture of `screenSize` that it lets go of then: the software driver makes the code for a copy at the first, and
    // takes its time, and it links the program that draws copies.
    void readyCopies(unsigned screen, IVec2 screenSize, bool isBackToo);

private:
    Batcher::Recording held;
    ColorBuffer picture;
    PictureCopy copier;
    int unusedFrames = 0;
};

// How many vertices, from the start, two recordings have in common, in the same runs.
size_t sharedVertices(const Batcher::Recording& one, const Batcher::Recording& other);
// How many vertices, from the start, `frame` has in whole runs that are those of `shown`, with no corner moved by more
// than `allowance` pixels nor its colour by more than a level, though a texture may have been painted over: what a
// screen that shows `shown` shows but for a little.
size_t alikeVertices(const Batcher::Recording& shown, const Batcher::Recording& frame, float allowance);
// The runs and vertices of a recording before its vertex `count`, or from it on.
Batcher::Recording firstOf(const Batcher::Recording& recording, size_t count);
Batcher::Recording restOf(const Batcher::Recording& recording, size_t count);

} // namespace brackwell
