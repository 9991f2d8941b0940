/*
 * Draws a camera into a texture that the camera and the image both refer to. The first init()
 * makes it, and refresh() calls init() itself, so a caller may start with either. After a refresh
 * without constant update the camera is off and the texture keeps its last picture. Destruction
 * detaches the camera and the image.
 */
#include "common/pictures/RenderTexToUIImage.h"

#include "common/pictures/Textures.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/templates/Describe.h"

namespace brackwell {
namespace {

constexpr int SETTLING_FRAMES = 3;

} // namespace

DESCRIBE(RenderTexToUIImage) {
    FIELDS(cam, rawImage, antiAliasing, clearColor, isConstantUpdate);
    // On an element, "width" and "height" are taken by the node.
    FIELD_AS("textureWidth", width);
    FIELD_AS("textureHeight", height);
}

// Later calls return at once, so a changed size, sample count or clear colour has no effect once
// the texture exists. The camera must be set by then; the image may be missing.
void RenderTexToUIImage::init() {
    if (renderTexture) {
        return;
    }
    renderTexture = std::make_shared<RenderTexture>(width, height, static_cast<int>(antiAliasing));
    renderTexture->name = fmt::format("ToUIImage {0}", node().name);
    Log::info("RenderTex init: {0}", renderTexture->name);

    cam->setActive(true);
    cam->targetTexture = renderTexture;
    cam->clearColor = clearColor;
    if (rawImage) {
        rawImage->texture = renderTexture;
    }
}

Task<> RenderTexToUIImage::refresh(int frameDelay) {
    if (frameDelay > 0) {
        co_await waitFrames(frameDelay);
    }
    init();
    cam->setEnabled(true);
    co_await waitFrames(SETTLING_FRAMES);

    if (rawImage) {
        rawImage->color = Color::white();
        rawImage->setActive(true);
    }
    if (!isConstantUpdate) {
        // The frames in between drew nothing unless the texture was on show.
        cam->render();
    }
    cam->setEnabled(isConstantUpdate);
}

std::shared_ptr<BitmapTexture> RenderTexToUIImage::copyRenderTexture() {
    if (!renderTexture) {
        return nullptr;
    }
    // A camera that refresh() has switched off is not drawn again, so the copy then holds the last
    // picture.
    if (cam && cam->isActiveAndEnabled()) {
        cam->render();
    }
    return Common::toReadableTexture(*renderTexture);
}

void RenderTexToUIImage::onDestroy() {
    if (Engine::isQuitting()) {
        return;
    }
    if (cam) {
        cam->setEnabled(false);
        cam->targetTexture.reset();
    }
    renderTexture.reset();
    if (rawImage) {
        rawImage->texture.reset();
        rawImage->setActive(false);
    }
}

} // namespace brackwell
