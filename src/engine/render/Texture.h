// A picture that can be drawn. Making one costs no GL: its pixels reach the GPU, premultiplied, when it is first
// drawn. Textures are held by std::shared_ptr.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/gl/GlObject.h"
#include "platform/Bitmap.h"

#include <optional>
#include <string>

namespace brackwell {

class Texture {
public:
    // MIPMAPPED stays smooth when drawn much smaller; SHARP keeps hard pixel edges, as a QR code needs.
    enum class Filter { SMOOTH, MIPMAPPED, SHARP };

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    int width() const { return dimensions.x; }
    int height() const { return dimensions.y; }
    IVec2 size() const { return dimensions; }

    // The texture coordinates of the whole picture, from its bottom-left corner.
    virtual Rect wholeArea() const { return {0, 1, 1, -1}; }

    // Binds it to the active texture unit.
    virtual void bind();
    // What to draw in its place when it is shown that small, with the same texture coordinates.
    virtual Texture& atDensity(float /*texelsPerPixel*/) { return *this; }
    // The colour of an area that is known to have only one. Filling costs a software driver a tenth of sampling.
    virtual std::optional<Color> plainColorOf(const Rect& /*area*/) const { return std::nullopt; }

    // Differs from every other texture's, and changes whenever the pixels may have, so that a picture drawn with the
    // same texture and stamp as before looks as it did.
    std::uint64_t stamp() const { return currentStamp; }

protected:
    // Smaller levels would blend neighbouring sprites of an atlas into each other.
    static constexpr int MIP_LEVELS = 3;

    Texture(IVec2 size, Filter filter) : dimensions(size), filter(filter) { markChanged(); }

    // Fills the bound, newly made GL texture.
    virtual void upload() = 0;
    void uploadPremultiplied(const std::uint8_t* pixels) const;
    void uploadStraight(Bitmap bitmap) const;
    // After anything that changes the pixels.
    void markChanged();

    IVec2 dimensions;
    GlObject object;

private:
    Filter filter;
    std::uint64_t currentStamp = 0;
};

// A texture of pixels that stay in memory, where they can be read or replaced.
class BitmapTexture : public Texture {
public:
    explicit BitmapTexture(Bitmap bitmap, Filter filter = Filter::SMOOTH);

    const Bitmap& bitmap() const { return pixels; }
    void setBitmap(Bitmap bitmap);

private:
    void upload() override { uploadStraight(pixels); }

    Bitmap pixels;
};

} // namespace brackwell
