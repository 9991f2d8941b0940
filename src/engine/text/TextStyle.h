// What decides where the characters of a text go: font, size, alignment, and what to do when it does not fit.
#pragma once

#include "engine/core/EnumNames.h"

namespace brackwell {

enum class Typeface { BODY, BOLD, HEADING };
NAME_ENUM(Typeface, BODY, BOLD, HEADING);

enum class TextAlign { LEFT, CENTER, RIGHT };
NAME_ENUM(TextAlign, LEFT, CENTER, RIGHT);

enum class VerticalAlign { TOP, MIDDLE, BOTTOM };
NAME_ENUM(VerticalAlign, TOP, MIDDLE, BOTTOM);

// SHRINK makes the text smaller until it fits, and ends it with an ellipsis if the smallest size is still too big.
enum class TextOverflow { SHRINK, ELLIPSIS, VISIBLE };
NAME_ENUM(TextOverflow, SHRINK, ELLIPSIS, VISIBLE);

struct TextStyle {
    Typeface font = Typeface::BODY;
    float fontSize = 44;
    // 0 stands for half the font size.
    float minFontSize = 0;
    TextAlign align = TextAlign::CENTER;
    VerticalAlign verticalAlign = VerticalAlign::MIDDLE;
    TextOverflow overflow = TextOverflow::SHRINK;
    bool wrap = true;
    // A word wider than its line goes on over the next lines, broken between characters, rather than shrink the text.
    bool breakWords = false;
    float lineSpacing = 1;
    // In canvas units.
    float letterSpacing = 0;

    bool operator==(const TextStyle&) const = default;
};

} // namespace brackwell
