// Turns markup into a row of clusters: the pieces that a line is never broken within, each with its glyphs, its
// width and whether a line may end before it. Lengths are in ems, so one shaping serves every font size.
#pragma once

#include "engine/core/Math.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

#include <cstdint>
#include <vector>

namespace brackwell {

class Font;

struct ShapedGlyph {
    uint32_t id = 0;
    Vec2 offset{0};
};

struct TextCluster {
    enum class Kind { TEXT, SPACE, LINE_END, SPRITE };

    Kind kind = Kind::TEXT;
    // Where it starts in the text without its tags.
    size_t byteOffset = 0;
    size_t span = 0;
    Font* font = nullptr;
    size_t firstGlyph = 0;
    size_t glyphCount = 0;
    float advance = 0;
    bool canBreakBefore = false;
    // False when it carries on a character that an earlier cluster began (a mark or a joined emoji in a font of
    // its own, say): a word that must break inside is broken only before a cluster that starts a character.
    bool startsGrapheme = true;
    // Odd in right-to-left text.
    uint8_t bidiLevel = 0;
};

struct ShapedText {
    std::vector<RichText::Span> spans;
    std::vector<TextCluster> clusters;
    std::vector<ShapedGlyph> glyphs;
    size_t byteCount = 0;
};

ShapedText shapeText(std::string_view markup, Typeface typeface);

} // namespace brackwell
