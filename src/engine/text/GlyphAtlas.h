// The glyphs painted so far, each at the pixel size at which it is shown, packed into a few textures.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace brackwell {

class Font;
class Texture;

namespace GlyphAtlas {

// Beyond this a glyph is magnified.
constexpr float MAX_PIXEL_SIZE = 320;

struct Entry {
    // None for a glyph without ink.
    Texture* texture = nullptr;
    Rect area;
    // In pixels from the pen.
    Rect bounds;
};

// The arguments are those of Font::paint. Needs GL. The entry stays valid until the next trim.
const Entry& find(Font& font, uint32_t glyph, float pixelSize, float shift, float outline);

// Call between frames. Starts afresh once sizes that are no longer in use have piled up.
void trim();

} // namespace GlyphAtlas
} // namespace brackwell
