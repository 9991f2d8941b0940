// A text set in a box: broken into lines, fitted and aligned. Positions are in canvas units from the box's
// top-left corner, y upwards. Needs no GL.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/text/TextStyle.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace brackwell {

class Font;
struct ShapedText;

struct TextLayout {
    // A side of the box that sets no limit. The text is then aligned about the corner itself.
    static constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

    // All fonts share these proportions of the font size, so that a fallback never changes a line's height.
    static constexpr float ASCENT = 0.96F;
    static constexpr float DESCENT = 0.25F;
    static constexpr float CAP_HEIGHT = 0.71F;

    struct Glyph {
        Font* font;
        uint32_t id;
        Vec2 pen;
        float size;
        std::optional<Color> color;
    };

    struct Icon {
        std::string sprite;
        Rect rect;
    };

    struct Line {
        float top;
        float bottom;
    };

    struct Caret {
        size_t byteOffset;
        float x;
        size_t line;
    };

    std::vector<Glyph> glyphs;
    std::vector<Icon> icons;
    std::vector<Line> lines;
    std::vector<Caret> carets;
    Vec2 size{0};
    float fontSize = 0;
    bool isTruncated = false;

    // A rectangle of no width, as tall as the line, before the character at that byte of the plain text.
    Rect caretRect(size_t byteOffset) const;
    size_t byteOffsetAt(Vec2 point) const;
};

TextLayout layOutText(const ShapedText& text, const TextStyle& style, Vec2 box);

} // namespace brackwell
