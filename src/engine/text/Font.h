// One font file, opened on first use. HarfBuzz measures with it and FreeType paints its glyphs; neither needs GL.
#pragma once

#include "engine/core/Math.h"
#include "engine/text/TextStyle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct hb_font_t;
struct FT_FaceRec_;

namespace brackwell {

// A painted glyph: premultiplied RGBA, top row first.
struct GlyphBitmap {
    IVec2 size{0};
    // From the pen to the top-left corner, y upwards.
    Vec2 bearing{0};
    std::vector<uint8_t> pixels;
};

class Font {
public:
    // Shaping gives lengths in this many parts of the font size.
    static constexpr int UNITS_PER_EM = 2048;

    static Font& of(Typeface typeface, bool isBold);
    // The first font that has the character: `preferred`, one of our fallbacks, or else one of the machine's.
    static Font& covering(char32_t character, Font& preferred, bool wantsEmoji);

    // One of the game's fonts. `extraWeight` thickens every stroke by that fraction of the font size.
    Font(std::string fileName, bool isBold, float extraWeight = 0);
    // A face in a font file of the machine's.
    Font(std::string path, int faceIndex, bool isBold, float extraWeight);

    hb_font_t* shaper();
    bool has(char32_t character);
    bool isEmoji() const;

    // `shift` moves the shape right by a fraction of a pixel, and `outline` grows it on all sides.
    GlyphBitmap paint(uint32_t glyph, float pixelSize, float shift, float outline);

private:
    std::string location() const;
    FT_FaceRec_* face();
    GlyphBitmap paintEmoji(uint32_t glyph, float pixelSize);

    std::string fileName;
    bool isBundled = true;
    int faceIndex = 0;
    bool isBold;
    float extraWeight;
    std::shared_ptr<hb_font_t> shaperFont;
    std::shared_ptr<FT_FaceRec_> painterFace;
};

} // namespace brackwell
