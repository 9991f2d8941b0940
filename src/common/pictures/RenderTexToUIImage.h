// Gives a camera a texture of its own to draw into, and shows that texture in an image.
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/render/RawImage.h"

namespace brackwell {

class BitmapTexture;

class RenderTexToUIImage : public Component {
public:
    // The value is the sample count.
    enum class AntiAliasing { NONE = 1, LOW = 2, MEDIUM = 4, HIGH = 8 };

    Ref<Camera> cam;
    // In pixels. Read when the texture is made.
    int width = 256;
    int height = 256;
    Ref<RawImage> rawImage;
    AntiAliasing antiAliasing = AntiAliasing::NONE;
    Color clearColor = Color::clear();
    // Keeps the camera on after a refresh.
    bool isConstantUpdate = false;

    // Makes the texture, once.
    void init();
    // Lets the camera draw for a few frames, and then shows the image.
    Task<> refresh(int frameDelay = 0);
    // Null before the texture is made.
    std::shared_ptr<BitmapTexture> copyRenderTexture();

private:
    void onDestroy() override;

    std::shared_ptr<RenderTexture> renderTexture;
};

NAME_ENUM(RenderTexToUIImage::AntiAliasing, NONE, LOW, MEDIUM, HIGH);

} // namespace brackwell
