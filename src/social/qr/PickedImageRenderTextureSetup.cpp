/*
 * Draws a picture into a small render texture whose pixels can then be read back. The calls go in
 * order: init() once to size the target, show() for a picture, then copyPixels().
 */
#include "social/qr/PickedImageRenderTextureSetup.h"

#include "common/math/Numbers.h"
#include "common/pictures/RenderTexToUIImage.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/templates/Describe.h"

namespace brackwell {
namespace {

// Keeps the proportions of `shape`: 1080 by 1920 at width 200 gives about 355.6, which init()
// rounds to 356. The shape's width must not be 0.
float heightForWidth(Vec2 shape, float width) {
    return shape.y / shape.x * width;
}

} // namespace

DESCRIBE(PickedImageRenderTextureSetup) {
    FIELDS(pickedImageContainer, renderTexToUiImage);
}

void PickedImageRenderTextureSetup::init() {
    renderTexToUiImage->width = RENDER_WIDTH;
    renderTexToUiImage->height = Common::roundToInt(heightForWidth(Canvas::screenSize(), RENDER_WIDTH));
    renderTexToUiImage->init();
}

// The picture must not be null, so a cancelled pick has to be caught before this. Its size is read
// before the pointer is moved away, and the redraw comes last so that it sees the new texture.
void PickedImageRenderTextureSetup::show(std::shared_ptr<Texture> picture) {
    Node& container = pickedImageContainer->node();
    const float width = container.size().x;
    container.setSizeDelta({width, heightForWidth(picture->size(), width)});
    pickedImageContainer->texture = std::move(picture);
    renderTexToUiImage->refresh(0);
}

Bitmap PickedImageRenderTextureSetup::copyPixels() {
    return renderTexToUiImage->copyRenderTexture()->bitmap();
}

} // namespace brackwell
