/*
 * Chooses a font for a character and paints its glyphs into premultiplied RGBA bitmaps. A Font
 * opens its file twice, each time on first need: shaper gives HarfBuzz's view, which has also uses
 * to test for characters, and face gives FreeType's, which paint uses. Ordinary glyphs go through
 * paint as outlines that are thickened, shifted, grown and then rendered, while the emoji font
 * takes the path through paintEmoji. A glyph that can't be loaded or rendered comes back as an
 * empty bitmap.
 */
#include "engine/text/Font.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/text/SystemFonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <cmath>

namespace brackwell {
namespace {

// Quicksand comes without a semi-bold cut, and its medium one is too thin on a small screen.
constexpr float SEMI_BOLD_WEIGHT = 0.018F;

// Making these opens no file, since the constructors only store their arguments. isEmoji compares
// addresses, so the emoji font has to be this very object.
struct Library {
    Font body{"Quicksand-Medium.ttf", false, SEMI_BOLD_WEIGHT};
    Font bold{"Quicksand-Bold.ttf", true};
    Font heading{"RobotoSlab-Bold.otf", true};
    Font fallback{"DejaVuSans.ttf", false};
    Font boldFallback{"DejaVuSans-Bold.ttf", true};
    Font emoji{"NotoColorEmoji.ttf", false};
};

Library& library() {
    static Library fonts;
    return fonts;
}

const std::shared_ptr<FT_LibraryRec_>& freeType() {
    static const std::shared_ptr<FT_LibraryRec_> shared = [] {
        FT_Library handle = nullptr;
        FT_Init_FreeType(&handle);
        return std::shared_ptr<FT_LibraryRec_>(handle, FT_Done_FreeType);
    }();
    return shared;
}

FT_Pos toFixed(float pixels) {
    // FreeType counts in 64ths of a pixel: 1.5 becomes 96.
    return std::lround(pixels * 64);
}

void growByOutline(FT_Glyph& glyph, float width) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(freeType().get(), &stroker);
    FT_Stroker_Set(stroker, toFixed(width), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The 0 picks the outer border, so the shape grows instead of getting a hollow rim. The 1
    // frees the old glyph, and the reference then holds its replacement.
    FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
    FT_Stroker_Done(stroker);
}

GlyphBitmap whiteBitmapOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& coverage = glyph.bitmap;
    GlyphBitmap bitmap{.size = IVec2(coverage.width, coverage.rows), .bearing = Vec2(glyph.left, glyph.top)};
    bitmap.pixels.resize(size_t{coverage.width} * coverage.rows * 4);
    uint8_t* target = bitmap.pixels.data();
    for (ptrdiff_t y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            // Coverage in all four channels is white premultiplied by its alpha: 128 gives
            // half-transparent white. Rows are found by the pitch, as they may be padded beyond
            // the width.
            target = std::fill_n(target, 4, coverage.buffer[y * coverage.pitch + x]);
        }
    }
    return bitmap;
}

// The mean of a block of a BGRA bitmap, as RGBA.
Vec4 meanColor(const FT_Bitmap& source, IVec2 from, IVec2 to) {
    Vec4 sum(0);
    for (ptrdiff_t y = from.y; y < to.y; ++y) {
        for (ptrdiff_t x = from.x; x < to.x; ++x) {
            const uint8_t* pixel = source.buffer + y * source.pitch + x * 4;
            sum += Vec4(pixel[2], pixel[1], pixel[0], pixel[3]);
        }
    }
    // The block must not be empty, or this divides by zero. FreeType's BGRA is premultiplied, so a
    // plain mean is right and clear pixels don't tint the edges.
    return sum / static_cast<float>((to.x - from.x) * (to.y - from.y));
}

} // namespace

Font& Font::of(Typeface typeface, bool isBold) {
    if (typeface == Typeface::HEADING) {
        return library().heading;
    }
    return typeface == Typeface::BOLD || isBold ? library().bold : library().body;
}

Font& Font::covering(char32_t character, Font& preferred, bool wantsEmoji) {
    Library& fonts = library();
    if (wantsEmoji && fonts.emoji.has(character)) {
        return fonts.emoji;
    }
    // The emoji font comes last here, so a character that a text font has too is drawn as text
    // unless an emoji was asked for.
    for (Font* font : {&preferred, preferred.isBold ? &fonts.boldFallback : &fonts.fallback, &fonts.emoji}) {
        if (font->has(character)) {
            return *font;
        }
    }
    Font* found = SystemFonts::covering(character, preferred.isBold);
    return found ? *found : fonts.fallback;
}

Font::Font(std::string fileName, bool isBold, float extraWeight)
    : fileName(std::move(fileName)), isBold(isBold), extraWeight(extraWeight) {}

Font::Font(std::string path, int faceIndex, bool isBold, float extraWeight)
    : fileName(std::move(path)), isBundled(false), faceIndex(faceIndex), isBold(isBold), extraWeight(extraWeight) {}

hb_font_t* Font::shaper() {
    if (!shaperFont) {
        hb_blob_t* blob = hb_blob_create_from_file(location().c_str());
        // HarfBuzz gives an empty blob for a file it can't read. The font made from it has no
        // characters, so covering passes on to the next one, and as it is kept, the error is
        // logged once.
        if (hb_blob_get_length(blob) == 0) {
            Log::error("The font {0} could not be read.", fileName);
        }
        hb_face_t* shaperFace = hb_face_create(blob, faceIndex);
        shaperFont.reset(hb_font_create(shaperFace), hb_font_destroy);
        hb_font_set_scale(shaperFont.get(), UNITS_PER_EM, UNITS_PER_EM);
        // The font holds its own reference to the face, and the face to the blob, so ours can go.
        hb_face_destroy(shaperFace);
        hb_blob_destroy(blob);
    }
    return shaperFont.get();
}

bool Font::isEmoji() const {
    return this == &library().emoji;
}

bool Font::has(char32_t character) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper(), character, &glyph) != 0;
}

std::string Font::location() const {
    return isBundled ? Resources::locate("fonts/" + fileName) : fileName;
}

FT_Face Font::face() {
    FT_Face opened = nullptr;
    if (!painterFace && FT_New_Face(freeType().get(), location().c_str(), faceIndex, &opened) == 0) {
        // The library has to outlive its faces, whatever the order in which statics go.
        painterFace.reset(opened, [owner = freeType()](FT_Face closing) { FT_Done_Face(closing); });
    }
    // Null if the file didn't open; the next call then tries again.
    return painterFace.get();
}

GlyphBitmap Font::paint(uint32_t glyph, float pixelSize, float shift, float outline) {
    if (!face()) {
        return {};
    }
    if (isEmoji()) {
        return paintEmoji(glyph, pixelSize);
    }
    // With no resolution given FreeType assumes 72 dpi, where a point is a pixel. Hinting would
    // snap the outline to the grid and undo the fractional shift, and an embedded bitmap would
    // have no outline to thicken.
    if (FT_Set_Char_Size(face(), 0, toFixed(pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(face(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const float weight = extraWeight * pixelSize;
    FT_Outline_Embolden(&face()->glyph->outline, toFixed(weight));
    // Thickening grows the outline to the right and upwards, so it is moved back by half to stay
    // centred. At 50 pixels, a weight of 0.018 adds 0.9 and moves it by 0.45 each way.
    FT_Outline_Translate(&face()->glyph->outline, toFixed(shift - weight / 2), toFixed(-weight / 2));

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face()->glyph, &shape) != 0) {
        return {};
    }
    if (outline > 0) {
        growByOutline(shape, outline);
    }
    const bool isPainted = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
    // Taken over only now, because a successful conversion frees the outline and puts the bitmap
    // glyph in its place, while a failed one leaves the outline. Either way this frees what is
    // there.
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(shape, FT_Done_Glyph);
    return isPainted ? whiteBitmapOf(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphBitmap{};
}

// Emoji are pictures of one fixed size, so they are scaled by averaging.
GlyphBitmap Font::paintEmoji(uint32_t glyph, float pixelSize) {
    if (FT_Select_Size(face(), 0) != 0 || FT_Load_Glyph(face(), glyph, FT_LOAD_COLOR) != 0 ||
        face()->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        return {};
    }
    const FT_GlyphSlotRec& slot = *face()->glyph;
    const float scale = pixelSize / static_cast<float>(face()->size->metrics.y_ppem);
    const IVec2 sourceSize(slot.bitmap.width, slot.bitmap.rows);
    // Rounded up, so that a picture with any pixels never shrinks to nothing.
    GlyphBitmap bitmap{.size = IVec2(glm::ceil(Vec2(sourceSize) * scale)),
                       .bearing = glm::round(Vec2(slot.bitmap_left, slot.bitmap_top) * scale)};
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            // The blocks adjoin without gaps: 10 source columns over 4 target ones give 0-2, 2-5,
            // 5-7 and 7-10, each end exclusive.
            const IVec2 from = IVec2(x, y) * sourceSize / bitmap.size;
            // When the picture is enlarged a block could be empty: with 2 columns over 4, the
            // first would run from 0 to 0. It gets at least one pixel, which meanColor needs.
            const IVec2 to = glm::max(IVec2(x + 1, y + 1) * sourceSize / bitmap.size, from + 1);
            const Vec4 mean = meanColor(slot.bitmap, from, to);
            for (int channel = 0; channel < 4; ++channel) {
                bitmap.pixels.push_back(static_cast<uint8_t>(mean[channel]));
            }
        }
    }
    return bitmap;
}

} // namespace brackwell
