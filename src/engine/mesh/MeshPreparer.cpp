#include "engine/mesh/MeshPreparer.h"

#include "engine/core/Time.h"
#include "engine/mesh/MeshGroup.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/templates/Describe.h"
#include "platform/Heap.h"

#include <GLES3/gl3.h>

namespace brackwell {
namespace {

// Neither is a power of two, as a room's picture and a page seldom are: the machine code differs for those, the
// smoothing of the still included.
constexpr IVec2 SAMPLE_SIZE(12);
constexpr int PAGE_SIDE = 12;

// Filled level by level, as an atlas page is. Having the driver make the smaller levels would ready machine code that
// no room uses, and took several frames' worth of time.
class SamplePage : public Texture {
public:
    SamplePage() : Texture(IVec2(PAGE_SIDE), Filter::MIPMAPPED) {}

private:
    void upload() override {
        glTexStorage2D(GL_TEXTURE_2D, MIP_LEVELS, GL_RGBA8, PAGE_SIDE, PAGE_SIDE);
        const Bitmap blank = Bitmap::blank(PAGE_SIDE, PAGE_SIDE);
        for (int level = 0; level < MIP_LEVELS; ++level) {
            const int side = PAGE_SIDE >> level;
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, side, side, GL_RGBA, GL_UNSIGNED_BYTE, blank.pixels.data());
        }
    }
};

} // namespace

DESCRIBE(MeshPreparer) {}

MeshPreparer::MeshPreparer() : page(std::make_shared<SamplePage>()) {}

MeshPreparer::~MeshPreparer() = default;

void MeshPreparer::draw(Painter& painter) {
    // The software renderer spends some frames' time, in one piece, on the first smoothing of a still. A curtain eases
    // into rolling away: by the third frame of the screen that it uncovers, past the two that draw it anew, it has yet
    // to move a few pixels, and a pause goes unseen, where at rest on the screen it would cost frames.
    if (++framesDrawn == 3) {
        painter.flush();
        MeshRenderer::readySmoothing();
    }
    // A room's first frames are full already, with its upload and its first picture: they are not to share them with a
    // step of this, which makes machine code. It goes on once the room has gone.
    if (!mayPrepare || isDone || MeshGroup::liveCount() > 0) {
        return;
    }
    // A step can hold its frame up for a few frames' time. It is taken just after a step of the ambient motion, so
    // that the frames it holds up are those that would have had nothing new to show on a screen at rest.
    if (Time::frameCount() % Time::AMBIENT_FRAMES != 1) {
        return;
    }
    painter.flush();
    // The programs, the buffers with the shadow map, and the first picture each take a frame of their own, so that
    // no frame of the menu waits long for them.
    if (!sample) {
        MeshRenderer::linkPrograms();
        sample = MeshRenderer::sample(page);
        return;
    }
    if (!isPrepared) {
        sample->prepare({});
        isPrepared = true;
        return;
    }
    sample->picture(Mat4(1), SAMPLE_SIZE, {});
    if (sample->isStill()) {
        sample.reset();
        page = {};
        isDone = true;
        Heap::giveBackFreePages();
    }
}

} // namespace brackwell
