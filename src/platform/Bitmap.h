// A picture in memory, and its PNG and JPEG forms. Needs no service installed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

struct Bitmap {
    static constexpr int BYTES_PER_PIXEL = 4;
    static constexpr int DEFAULT_MAX_SIDE = 8192;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // RGBA with straight alpha, the top row first

    // Transparent black.
    static Bitmap blank(int width, int height);

    // PNG or JPEG. None for anything else, and for a picture with a side over `maxSide`, which is never unpacked.
    static std::optional<Bitmap> decode(std::string_view bytes, int maxSide = DEFAULT_MAX_SIDE);
    static std::optional<Bitmap> load(const std::string& path, int maxSide = DEFAULT_MAX_SIDE);

    // Empty when the picture is.
    std::string encodePng() const;
    std::string encodeJpeg(int quality = 75) const;
    bool savePng(const std::string& path) const;

    // Bilinear.
    Bitmap resized(int newWidth, int newHeight) const;

    // OpenGL's rows run from the bottom up.
    void flipRows();

    // Copies `source` in with its top-left corner at (x, y), leaving out what falls outside.
    void paste(const Bitmap& source, int x, int y);

    bool isEmpty() const { return width <= 0 || height <= 0; }
    std::uint8_t* pixel(int x, int y) { return &pixels[offset(x, y)]; }
    const std::uint8_t* pixel(int x, int y) const { return &pixels[offset(x, y)]; }

private:
    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * BYTES_PER_PIXEL; }
};

} // namespace brackwell
