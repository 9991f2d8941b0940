#include "engine/mesh/MeshPreparer.h"

#include "engine/mesh/MeshGroup.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/templates/Describe.h"
#include "platform/Heap.h"

namespace brackwell {
namespace {

// Neither is a power of two, as a room's picture and a page seldom are: the machine code differs for those, the
// smoothing of the still included.
constexpr IVec2 SAMPLE_SIZE(12);
constexpr int PAGE_SIDE = 12;

} // namespace

DESCRIBE(MeshPreparer) {}

MeshPreparer::MeshPreparer()
    : page(std::make_shared<BitmapTexture>(Bitmap::blank(PAGE_SIDE, PAGE_SIDE), Texture::Filter::MIPMAPPED)) {}

MeshPreparer::~MeshPreparer() = default;

void MeshPreparer::draw(Painter& painter) {
    // A room's first frames are full already, with its upload and its first picture: they are not to share them with a
    // step of this, which makes machine code. It goes on once the room has gone.
    if (isDone || MeshGroup::liveCount() > 0) {
        return;
    }
    painter.flush();
    if (!sample) {
        sample = MeshRenderer::sample(page);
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
