// The markup of labels: <b>, <nobr>, <size=75%>, <color=#ff8800>, <mspace=30>, <voffset=16> and
// <sprite="Coin Icon">. A stray closing tag is ignored, and whatever is not a tag is shown as it stands.
#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brackwell::RichText {

// A length in canvas units plus a multiple of the label's font size.
struct Length {
    float units = 0;
    float ems = 0;

    float resolve(float fontSize) const { return units + ems * fontSize; }
    bool operator==(const Length&) const = default;
};

struct Style {
    Length size{.ems = 1};
    std::optional<Color> color;
    std::optional<Length> monospace;
    Length verticalOffset;
    bool isBold = false;
    bool isUnbreakable = false;

    bool operator==(const Style&) const = default;
};

// A stretch of one style. A span with a sprite has no text.
struct Span {
    std::string text;
    std::string sprite;
    Style style;
};

std::vector<Span> parse(std::string_view markup);

// Markup that shows exactly `text`, and then closes any embedding, override or isolate of a direction that it left
// open. Every name, chat line or other text from outside goes through this.
std::string escape(std::string_view text);

// What a reader sees, without tags and sprites.
std::string plainText(std::string_view markup);

} // namespace brackwell::RichText
