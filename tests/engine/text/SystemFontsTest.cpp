/*
 * Shapes names in many scripts and checks that characters our own faces lack get real glyphs from
 * fonts of the machine. Most tests look at the clusters of the shaped text: each names its font,
 * its first byte and its range of glyphs. The results depend on the fonts installed, so glyphs are
 * compared with each other or with zero, not with fixed numbers. The count of opened fonts is read
 * without being reset, so the test of it relies on nothing before it having needed such a font.
 */
#include "engine/text/SystemFonts.h"

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextShaper.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <set>

namespace brackwell {
namespace {

constexpr float FREE = TextLayout::UNBOUNDED;
constexpr TextStyle PLAIN{
    .align = TextAlign::LEFT, .verticalAlign = VerticalAlign::TOP, .overflow = TextOverflow::VISIBLE};

constexpr const char* CHINESE = "王小明";
constexpr const char* JAPANESE = "さくら";
constexpr const char* KOREAN = "김민준";
constexpr const char* HINDI = "क्षितिज प्रिया";
constexpr const char* THAI = "สมชาย ใจดี";

// Takes the first caret of each line: a caret counts when its line number equals the number of
// starts found so far. This needs the carets in line order and at least one on every line, or the
// lines after a gap would be missed.
std::vector<size_t> lineStarts(std::string_view text, float width) {
    const TextLayout layout = layOutText(shapeText(text, Typeface::BODY), PLAIN, {width, FREE});
    std::vector<size_t> starts;
    for (const TextLayout::Caret& caret : layout.carets) {
        if (caret.line == starts.size()) {
            starts.push_back(caret.byteOffset);
        }
    }
    return starts;
}

UChar32 characterAt(std::string_view text, size_t offset) {
    UChar32 code = 0;
    // The macro moves offset on past the character, which is harmless as it is a copy. Bytes that
    // are not valid UTF-8 give a negative code.
    U8_NEXT(text, offset, text.size(), code); // NOLINT(bugprone-inc-dec-in-conditions): inside ICU's macro
    return code;
}

TEST(SystemFonts, AreNotLookedForWhileOurFontsHaveEveryCharacter) {
    for (const char* text : {"Ann Ébène", "Жанна Ωμέγα", "فاطمة", "שרה", "👩‍🚀"}) {
        for (const Typeface typeface : {Typeface::BODY, Typeface::HEADING}) {
            shapeText(text, typeface);
        }
    }
    EXPECT_EQ(SystemFonts::openedCount(), 0U);

    shapeText(CHINESE, Typeface::BODY);
    EXPECT_EQ(SystemFonts::openedCount(), 1U);
    // Neither a new script nor a repeated text may open another font, so the count stays at 1.
    shapeText(KOREAN, Typeface::BODY);
    shapeText(CHINESE, Typeface::BODY);
    EXPECT_EQ(SystemFonts::openedCount(), 1U) << "one face has both";
}

TEST(SystemFonts, GiveRealGlyphsToNamesInEveryScript) {
    for (const char* name : {CHINESE, JAPANESE, KOREAN, HINDI, THAI}) {
        for (const Typeface typeface : {Typeface::BODY, Typeface::BOLD, Typeface::HEADING}) {
            const ShapedText shaped = shapeText(name, typeface);
            std::set<uint32_t> distinct;
            for (const TextCluster& cluster : shaped.clusters) {
                // The test of the kind is in the loop's condition, so clusters that are not text,
                // whose glyphs need not be real, are passed over whole.
                for (size_t i = 0; cluster.kind == TextCluster::Kind::TEXT && i < cluster.glyphCount; ++i) {
                    // Glyph 0 is what a font gives for a character it lacks.
                    const uint32_t glyph = shaped.glyphs[cluster.firstGlyph + i].id;
                    EXPECT_NE(glyph, 0U) << name << " at byte " << cluster.byteOffset;
                    distinct.insert(glyph);
                }
            }
            // The shortest names have three characters, so a face that drew one and the same box
            // for all of them would fail here.
            EXPECT_GE(distinct.size(), 3U) << name;
        }
    }
    const ShapedText regular = shapeText("कि", Typeface::BODY);
    const ShapedText bold = shapeText("कि", Typeface::BOLD);
    // Bold must come from a face of its own, not from the regular one used again.
    EXPECT_NE(regular.clusters.front().font, bold.clusters.front().font);
}

TEST(SystemFonts, ShapeIndicAndThaiSyllablesWithTheirOwnRules) {
    // The vowel sign of कि is written before the consonant, and क्ष is a conjunct of its own.
    const ShapedText ki = shapeText("कि", Typeface::BODY);
    ASSERT_EQ(ki.clusters.size(), 1U);
    ASSERT_EQ(ki.glyphs.size(), 2U);
    // Glyphs are in the order they are drawn, so the consonant, first in the text, is second here
    // and the same glyph as when it stands alone.
    EXPECT_EQ(ki.glyphs[1].id, shapeText("क", Typeface::BODY).glyphs.front().id);
    // Three characters go in: two consonants and the sign that joins them. Three glyphs would mean
    // that they were left unjoined.
    EXPECT_LT(shapeText("क्ष", Typeface::BODY).glyphs.size(), 3U);

    // A tone mark over a vowel sign is lifted above it: moved, or swapped for a higher one.
    const ShapedText low = shapeText("ท่", Typeface::BODY);
    const ShapedText high = shapeText("ที่", Typeface::BODY);
    ASSERT_EQ(high.clusters.size(), 1U);
    ASSERT_EQ(low.glyphs.size(), 2U);
    ASSERT_EQ(high.glyphs.size(), 3U);
    // The tone mark is the last glyph in both: index 1 without the vowel sign, index 2 with it.
    EXPECT_TRUE(high.glyphs[2].id != low.glyphs[1].id || high.glyphs[2].offset.y > low.glyphs[1].offset.y);
}

TEST(SystemFonts, DrawAJoinedWordFromOneFont) {
    // Our fallback has every letter of these Urdu names but the last, which a font of the machine's has.
    for (const char* name : {"عائشہ", "<b>شاہد</b>", "بابے"}) {
        const ShapedText shaped = shapeText(name, Typeface::BODY);
        for (const TextCluster& cluster : shaped.clusters) {
            // Letters of this script take their shape from their neighbours, and a change of font
            // inside the word would break the joins.
            EXPECT_EQ(cluster.font, shaped.clusters.front().font) << name << " at byte " << cluster.byteOffset;
            EXPECT_NE(shaped.glyphs[cluster.firstGlyph].id, 0U) << name << " at byte " << cluster.byteOffset;
        }
    }
}

// Names typed with separate accents: where our face has the accented letter whole it draws it, and where it lacks the
// accent (a cedilla under an m, two dots over an n) the letter and its accents come from a face that has them all.
TEST(SystemFonts, AnAccentOurFaceLacksIsDrawnWithItsLetterFromAnother) {
    for (const Typeface typeface : {Typeface::BODY, Typeface::BOLD, Typeface::HEADING}) {
        for (const char* name :
             {"Zoe\u0308", "Ba\u030Aa\u030Ard", "m\u0327a\u0304jel", "Spin\u0308al", "Mo\u0323\u0300"}) {
            const ShapedText shaped = shapeText(name, typeface);
            for (const TextCluster& cluster : shaped.clusters) {
                for (size_t i = 0; i < cluster.glyphCount; ++i) {
                    EXPECT_NE(shaped.glyphs[cluster.firstGlyph + i].id, 0U)
                        << name << " at byte " << cluster.byteOffset;
                }
            }
        }
        const ShapedText composed = shapeText("Zoe\u0308", typeface);
        // The last cluster is the e with its two dots, typed as two characters.
        EXPECT_EQ(composed.clusters.back().font, composed.clusters.front().font) << "the face's own \u00EB";
        // The first of these begins with an ordinary # that a text face may well have; the
        // characters after it make it a keycap, so the whole must go to the emoji font.
        for (const char* emoji : {"#\uFE0F\u20E3", "\u2764\uFE0F", "\U0001F44D\U0001F3FD"}) {
            EXPECT_TRUE(shapeText(emoji, typeface).clusters.front().font->isEmoji()) << emoji;
        }
    }
}

TEST(SystemFonts, LinesAndClustersNeverStartInsideASyllable) {
    for (const char* text : {HINDI, THAI, "हिन्दी", "ที่นี่", "ॐ नमः"}) {
        const ShapedText shaped = shapeText(text, Typeface::BODY);
        const std::string_view plain(text);
        for (const TextCluster& cluster : shaped.clusters) {
            const UChar32 first = characterAt(plain, cluster.byteOffset);
            // The mask covers combining marks of all kinds. A cluster that began with one would
            // have been cut off from its letter.
            EXPECT_FALSE(U_GET_GC_MASK(first) & U_GC_M_MASK) << text << " at byte " << cluster.byteOffset;
        }
    }
    // A width of 1 breaks the line wherever a break is allowed. Each character here takes three
    // bytes, so the second syllable starts at 9, after three characters.
    EXPECT_EQ(lineStarts("ที่นี่", 1), (std::vector<size_t>{0, 9}));
    EXPECT_EQ(lineStarts("क्षमा", 1), (std::vector<size_t>{0, 9}));
}

} // namespace
} // namespace brackwell
