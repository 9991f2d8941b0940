// Shrinks a picked picture for the barcode reader, by drawing it off screen into a small texture of the screen's shape.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

struct Bitmap;
class RawImage;
class RenderTexToUIImage;
class Texture;

class PickedImageRenderTextureSetup : public Component {
public:
    static constexpr int RENDER_WIDTH = 200;

    void init();
    // The picture fills the width, so the top and bottom of a very tall one are cut off.
    void show(std::shared_ptr<Texture> picture);
    Bitmap copyPixels();

private:
    DESCRIBED;

    Ref<RawImage> pickedImageContainer;
    Ref<RenderTexToUIImage> renderTexToUiImage;
};

} // namespace brackwell
