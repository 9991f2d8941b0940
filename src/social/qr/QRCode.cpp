/*
 * Converts between text and pictures with the ZXing library. ZX_USE_UTF8 has to be defined ahead
 * of the ZXing headers, since the decoder returns the result's text as a std::string.
 */
#include "social/qr/QRCode.h"

#include "common/pictures/Textures.h"

#define ZX_USE_UTF8
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

namespace brackwell::QRCode {

Bitmap Encode(const std::string& text, int width, int height) {
    constexpr std::uint8_t FULL = 255;
    const ZXing::BitMatrix code = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).encode(text, width, height);
    // Sized from the matrix rather than from the arguments, because ZXing enlarges it when the
    // code doesn't fit the size asked for.
    Bitmap picture = Bitmap::blank(code.width(), code.height());
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t shade = code.get(x, y) ? 0 : FULL;
            std::ranges::copy(std::array{shade, shade, shade, FULL}, picture.pixel(x, y));
        }
    }
    return picture;
}

std::shared_ptr<BitmapTexture> generateQRTexture(const std::string& text) {
    // Caught here because Encode() throws for an empty text.
    if (text.empty()) {
        return nullptr;
    }
    return std::make_shared<BitmapTexture>(Encode(text, TEXTURE_SIZE, TEXTURE_SIZE), Texture::Filter::SHARP);
}

Sprite generateQRSprite(const std::string& text) {
    return Common::createTextureImage(generateQRTexture(text));
}

std::string decodePixelData(const Bitmap& picture) {
    if (picture.isEmpty()) {
        return "";
    }
    // An exception from the library ends up as "", just like a picture without a barcode, so
    // callers have one failure to handle. RGBX means four bytes a pixel with the last ignored, so
    // transparency plays no part.
    try {
        const ZXing::Result result =
            ZXing::ReadBarcode({picture.pixels.data(), picture.width, picture.height, ZXing::ImageFormat::RGBX});
        return result.isValid() ? result.text() : "";
    } catch (const std::exception&) {
        return "";
    }
}

} // namespace brackwell::QRCode
