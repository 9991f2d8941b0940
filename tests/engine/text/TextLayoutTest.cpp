/*
 * Lays out short marked-up texts and checks where lines break, how the size shrinks, and where
 * glyphs and carets end up. Most tests go through one helper that shapes and lays out in a single
 * call, and compare widths measured the same way instead of fixed numbers, so they hold whatever
 * the metrics of the font. Offsets are bytes of the text without its tags. The last tests put the
 * same layout inside a label and check its carets and bounds.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/text/TextShaper.h"
#include "support/EngineTest.h"

namespace brackwell {
namespace {

constexpr float FREE = TextLayout::UNBOUNDED;
constexpr TextStyle PLAIN{
    .align = TextAlign::LEFT, .verticalAlign = VerticalAlign::TOP, .overflow = TextOverflow::VISIBLE};

// The font of the style is needed for shaping and the rest of it for layout, so both get the same
// style. Without a box nothing limits the lines, and the size is the natural one.
TextLayout set(std::string_view markup, Vec2 box = {FREE, FREE}, const TextStyle& style = PLAIN) {
    return layOutText(shapeText(markup, style.font), style, box);
}

std::vector<size_t> lineStarts(const TextLayout& layout) {
    std::vector<size_t> starts;
    for (const TextLayout::Caret& caret : layout.carets) {
        if (caret.line == starts.size()) {
            starts.push_back(caret.byteOffset);
        }
    }
    return starts;
}

TEST(TextLayout, ASizeTagStopsAtALegibleSize) {
    // A quarter of the label's size comes out as wide as size 30, so the percentage was held at a
    // floor; the 75% below still shrinks the text.
    EXPECT_FLOAT_EQ(set("<size=25%>Friend</size>").size.x, set("<size=30>Friend</size>").size.x);
    EXPECT_LT(set("<size=75%>Friend</size>").size.x, set("Friend").size.x);
}

TEST(TextLayout, LinesBreakBetweenWordsButNotInsideNobr) {
    using Starts = std::vector<size_t>;
    // One unit of slack, so that two words surely fit and three do not.
    const Vec2 twoWords(set("one one").size.x + 1, FREE);
    EXPECT_EQ(lineStarts(set("one one one", twoWords)), (Starts{0, 8}));
    // Without the tag the break would come at 8. The pair is kept together and moves down whole,
    // to byte 4 of the plain text.
    EXPECT_EQ(lineStarts(set("one <nobr>one one</nobr>", twoWords)), (Starts{0, 4}));
    // What is kept together is wider than the line here, so it breaks between words after all.
    EXPECT_EQ(lineStarts(set("<nobr>one one one</nobr>", twoWords)), (Starts{0, 8}));
    // The empty line has a start of its own at 4, and so does the one after the final newline, at
    // 9.
    EXPECT_EQ(lineStarts(set("one\n\none\n")), (Starts{0, 4, 5, 9}));
    EXPECT_EQ(lineStarts(set("abc", {1, FREE})), (Starts{0, 1, 2}));
}

TEST(TextLayout, ShrinksRatherThanSplitAWordAndEndsInAnEllipsisAtTheSmallestSize) {
    const TextStyle shrinking;
    const Vec2 natural = set("Librarian").size;
    EXPECT_EQ(set("Librarian", natural, shrinking).fontSize, shrinking.fontSize);

    // The height of 500 is ample, so the width alone decides: three quarters of it give three
    // quarters of the size, on one line.
    const TextLayout shrunk = set("Librarian", {natural.x * 0.75F, 500}, shrinking);
    EXPECT_EQ(shrunk.lines.size(), 1U);
    EXPECT_NEAR(shrunk.fontSize, shrinking.fontSize * 0.75F, 0.5F);
    EXPECT_FALSE(shrunk.isTruncated);

    const TextLayout cut = set("Librarian of the night", {natural.x / 2, 30}, shrinking);
    // Half of the style's size is the smallest it shrinks to; what still does not fit is cut off.
    EXPECT_EQ(cut.fontSize, shrinking.fontSize / 2);
    EXPECT_TRUE(cut.isTruncated);
    EXPECT_EQ(cut.lines.size(), 1U);
    // The ellipsis has to fit within the width as well.
    EXPECT_LE(cut.size.x, natural.x / 2);
}

TEST(TextLayout, AWordWiderThanItsLineCanBreakBetweenCharactersAtFullSize) {
    const TextStyle breaking{.align = TextAlign::LEFT, .breakWords = true};
    const Vec2 box(400, FREE);
    // Each is one character to a reader: a letter, an emoji with its skin tone, a syllable, a letter with two marks.
    for (const std::string_view character : {"W", "\U0001F44D\U0001F3FD", "\u0915\u093F", "\u0E17\u0E35\u0E48"}) {
        std::string word;
        for (int count = 0; count < 200; ++count) {
            word += character;
        }
        const TextLayout layout = set(word, box, breaking);
        EXPECT_EQ(layout.fontSize, breaking.fontSize) << character;
        EXPECT_FALSE(layout.isTruncated) << character;
        EXPECT_LE(layout.size.x, box.x) << character;
        const std::vector<size_t> starts = lineStarts(layout);
        EXPECT_GT(starts.size(), 3U) << character;
        for (const size_t start : starts) {
            // Offsets are bytes, so a break is between whole characters only at a multiple of
            // their length: 8 for the emoji with its skin tone, 6 for the syllable, 9 for the
            // letter with two marks.
            EXPECT_EQ(start % character.size(), 0U) << character << " breaks at byte " << start;
        }
    }
    EXPECT_LT(set(std::string(200, 'W'), box, {.align = TextAlign::LEFT}).fontSize, breaking.fontSize)
        << "shrinks without the option";
    // Only a word that no line can hold breaks, and it starts on a line of its own.
    EXPECT_EQ(lineStarts(set("on WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", box, breaking)).at(1), 3U);
    // The line has room for the t, but the second word fits on a line by itself, so it moves there
    // whole.
    EXPECT_EQ(lineStarts(set("one two", {set("one t").size.x, FREE}, breaking)), (std::vector<size_t>{0, 4}));
}

TEST(TextLayout, MonospaceAndOffsetTagsMoveGlyphs) {
    // Three characters of 30 each, though a W is naturally wider than a 1.
    EXPECT_FLOAT_EQ(set("<mspace=30>1W1</mspace>").size.x, 90);
    const TextLayout raised = set("a<voffset=16>a</voffset>");
    EXPECT_FLOAT_EQ(raised.glyphs[1].pen.y - raised.glyphs[0].pen.y, 16);
}

TEST(TextLayout, OtherScriptsAndEmojiComeFromFallbackFonts) {
    const TextLayout layout = set("aЖ👩‍🚀");
    // The last four-part sequence, two emoji with a joiner between them, must come out as a single
    // glyph.
    ASSERT_EQ(layout.glyphs.size(), 3U);
    EXPECT_NE(layout.glyphs[1].font, layout.glyphs[0].font);
    EXPECT_NE(layout.glyphs[1].id, 0U);
    EXPECT_TRUE(layout.glyphs[2].font->isEmoji());

    const TextLayout hebrew = set("אב");
    // Each letter is two bytes, and the text runs from right to left, so the caret before the
    // first is to the right of the one after it.
    EXPECT_GT(hebrew.caretRect(0).x, hebrew.caretRect(2).x);
    // Neither byte after the a is valid UTF-8, yet each still gets a glyph instead of vanishing.
    EXPECT_EQ(set("a\xff\xc3").glyphs.size(), 3U);
}

// A name may open a right-to-left override or isolate and never close it, which would turn the game's own words after
// it around: "Annrof gniksa si".
TEST(TextLayout, DirectionsOpenedInEscapedTextEndWithIt) {
    for (const char* name :
         {"Ann\u202E", "\u202BAnn", "\u2067\u05E9\u05E8\u05D4", "\u202E\u2066Ann\u2069", "Ann\u202C\u2069"}) {
        const std::string escaped = RichText::escape(name);
        const TextLayout layout = set("<b>" + escaped + " is asking</b>");
        // Counts the name as escaped, with whatever was added to close its directions, then the
        // space.
        const size_t is = escaped.size() + 1;
        for (const TextLayout::Caret& caret : layout.carets) {
            // No caret of the name may lie to the right of the words that follow it.
            EXPECT_TRUE(caret.byteOffset >= is || caret.x <= layout.caretRect(is).x) << name;
        }
        EXPECT_LT(layout.caretRect(is).x, layout.caretRect(is + 1).x) << name;
        // Four bytes on is inside the next word, so the words keep their order as well as the
        // letters.
        EXPECT_LT(layout.caretRect(is + 1).x, layout.caretRect(is + 4).x) << name;
    }
    // A direction that the text closes itself is left as it is, with nothing added.
    EXPECT_EQ(RichText::escape("\u05D0\u202B\u05D1\u202C"), "\u05D0\u202B\u05D1\u202C");
}

using LabelTest = EngineTest;

TEST_F(LabelTest, CaretsLeadBackToTheirOffsets) {
    auto& label = instantiate<Label>(R"(<Label size="400 200" align="right"/>)");
    // With no text yet the caret stands at the right edge: 400 wide around a centre at 0 ends at
    // 200.
    EXPECT_EQ(label.caretRect(0).x, 200);
    label.setLiteralText("fi<é\nx ");
    // 4 is left out because it falls inside the two bytes of the é. 5 and 6 are the two sides of
    // the newline, and 8 is the end, after the trailing space, which needs a caret apart from the
    // one at 7.
    for (const size_t offset : {0, 1, 2, 3, 5, 6, 7, 8}) {
        EXPECT_EQ(label.byteOffsetAt(label.caretRect(offset).center()), offset);
    }
}

TEST_F(LabelTest, WithoutASizeItHangsFromItsAnchor) {
    instantiate(R"(<Node size="400 200"><Label id="label" anchor="top-left" text="Quillory"/></Node>)");
    const auto& label = find<Label>("label");
    // The left edge and the top both lie at 0, so the text extends right and down from the anchor,
    // as wide as it prefers to be.
    EXPECT_NEAR(label.bounds().x, 0, 0.01);
    EXPECT_NEAR(label.bounds().max().y, 0, 0.01);
    EXPECT_NEAR(label.bounds().width, label.preferredSize().x, 0.01);
}

} // namespace
} // namespace brackwell
