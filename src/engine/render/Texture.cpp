/*
 * Makes the GL texture at the first bind and only binds it after that. Replacing the pixels drops
 * the GL object, so the next bind uploads again, and takes a new stamp, by which recorded pictures
 * can tell that they are out of date.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace brackwell {
namespace {

// Shared by all textures. The first stamp given is 1, which leaves 0 for drawing without a
// texture.
std::uint64_t lastStamp = 0;

} // namespace

void Texture::markChanged() {
    currentStamp = ++lastStamp;
}

void Texture::bind() {
    if (object) {
        glBindTexture(GL_TEXTURE_2D, object.id());
        return;
    }
    object = GlObject(GlObject::Kind::TEXTURE);
    glBindTexture(GL_TEXTURE_2D, object.id());
    const bool hasMipmaps = filter == Filter::MIPMAPPED;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == Filter::SHARP ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, hasMipmaps ? MIP_LEVELS - 1 : 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    upload();
}

void Texture::uploadPremultiplied(const std::uint8_t* pixels) const {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width(), height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (filter == Filter::MIPMAPPED) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void Texture::uploadStraight(Bitmap bitmap) const {
    std::uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
    for (std::uint8_t* pixel = bitmap.pixels.data(); pixel < end; pixel += Bitmap::BYTES_PER_PIXEL) {
        const unsigned alpha = pixel[3];
        // Rounds to the nearest value: 200 at alpha 128 becomes (25600 + 127) / 255 = 100. Opaque
        // pixels skip the loop, as they would not change.
        for (int channel = 0; alpha < 255 && channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
        }
    }
    uploadPremultiplied(bitmap.pixels.data());
}

BitmapTexture::BitmapTexture(Bitmap bitmap, Filter filter)
    : Texture({bitmap.width, bitmap.height}, filter), pixels(std::move(bitmap)) {}

void BitmapTexture::setBitmap(Bitmap bitmap) {
    pixels = std::move(bitmap);
    dimensions = {pixels.width, pixels.height};
    // The old GL texture may have another size, and bind would go on using it as long as it is
    // there.
    object = {};
    markChanged();
}

} // namespace brackwell
