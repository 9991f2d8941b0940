// Writes a text as a QR code, and reads barcodes from pictures. A player's friend code holds their id and nothing else.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace brackwell::QRCode {

inline constexpr int TEXTURE_SIZE = 256;

// Black on white. Throws for a text that is empty or too long for any code.
Bitmap Encode(const std::string& text, int width, int height);
// Null, and an empty sprite, for an empty text.
std::shared_ptr<BitmapTexture> generateQRTexture(const std::string& text);
Sprite generateQRSprite(const std::string& text);

// The text of a barcode of any kind in the picture, or "" when none can be read.
std::string decodePixelData(const Bitmap& picture);

} // namespace brackwell::QRCode
