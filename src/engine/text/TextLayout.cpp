/*
 * Breaks shaped text into lines, fits them to a box, and places glyphs, icons and carets.
 * layOutText drives a Typesetter, which breaks the lines for one font size as soon as it is made;
 * fits then tells whether that size will do, truncate cuts what is left over, and place produces
 * the result. Shrinking tries several sizes, each with a Typesetter of its own, because the line
 * breaks change with the size. Line ranges are in the logical order of the text, and only
 * placeLine turns them into visual order.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/TextShaper.h"

#include <unicode/ubidi.h>

#include <algorithm>
#include <cmath>

namespace brackwell {
namespace {

using Kind = TextCluster::Kind;

// Slack for rounding, so that a box just as wide as its measured text doesn't wrap it.
constexpr float TOLERANCE = 0.01F;
// The blank room above the first line and below the last, in ems, which may stick out of the box.
constexpr float SPARE_LEADING = 0.25F;
// A size tag makes text no smaller than this, unless the rest of the label is.
constexpr float SMALLEST_LEGIBLE_SIZE = 30;
// Each step halves the range, so six leave a 64th of it: between 32 and 64 the result is within
// 0.5 of the limit.
constexpr int SHRINK_STEPS = 6;

// The clusters from `first` up to but not including `end`. The width leaves out spaces at the end
// of the line but includes the ellipsis, if there is one.
struct LineRange {
    size_t first = 0;
    size_t end = 0;
    float width = 0;
    float ascent = 0;
    float descent = 0;
    // Icons are centred on the capitals of the line's largest text.
    float iconCenter = 0;
    bool hasEllipsis = false;
};

// How far a text of `extent` starts into a side of the box; `weight` is 0, 0.5 or 1 from start to end.
float alignedStart(float side, float extent, float weight) {
    // An infinite side counts as 0, so the text lies around the origin. An extent of 120 at weight
    // 0.5 starts at 40 in a side of 200, and at -60 in an infinite one.
    return ((std::isinf(side) ? 0 : side) - extent) * weight;
}

// The lines of a text at one font size.
class Typesetter {
public:
    // Keeps references to the text and style, which must outlive it. The font size of the style
    // must be above zero, as resolve divides by it.
    Typesetter(const ShapedText& text, const TextStyle& style, Vec2 box, float fontSize)
        : text(text), style(style), box(box), fontSize(fontSize) {
        breakLines();
    }

    bool fits() const { return !splitsWord && size().x <= box.x + TOLERANCE && fitsHeight(); }

    void truncate() {
        // Keeps at least one line, however low the box is. The height is worked out anew each
        // time, since the line that becomes the last no longer counts its line spacing.
        while (lines.size() > 1 && !fitsHeight()) {
            lines.pop_back();
            lines.back().hasEllipsis = true;
        }
        for (LineRange& line : lines) {
            // Without wrapping, or with a character wider than the box, a line in the middle can
            // be too wide as well.
            if (line.hasEllipsis || line.width > box.x + TOLERANCE) {
                endWithEllipsis(line);
            }
        }
    }

    TextLayout place() const {
        TextLayout layout{.size = size(), .fontSize = fontSize};
        // The top of the box is at 0 and y points up, so lines further down have smaller values.
        float top = -alignedStart(box.y, layout.size.y, static_cast<float>(style.verticalAlign) / 2);
        for (const LineRange& line : lines) {
            placeLine(line, top - line.ascent, layout);
            layout.lines.push_back({top, top - line.ascent - line.descent});
            top -= (line.ascent + line.descent) * style.lineSpacing;
        }
        // Carets were added in visual order, which differs from byte order in right-to-left text.
        // TextLayout::caretRect searches them by halves and needs them sorted.
        std::ranges::sort(layout.carets, {}, &TextLayout::Caret::byteOffset);
        return layout;
    }

private:
    const RichText::Style& styleOf(const TextCluster& cluster) const { return text.spans[cluster.span].style; }

    // Lengths that tags give in units shrink along with the text.
    float resolve(RichText::Length length) const { return length.resolve(style.fontSize) * fontSize / style.fontSize; }

    float sizeOf(const TextCluster& cluster) const {
        // At font size 40 a tag of 50% gives 20, which is raised to 30. At font size 24 it gives
        // 12, which is raised to 24. Icons follow the same rule.
        return std::max(resolve(styleOf(cluster).size), std::min(fontSize, SMALLEST_LEGIBLE_SIZE));
    }

    float naturalWidth(const TextCluster& cluster) const {
        return (cluster.kind == Kind::SPRITE ? 1 : cluster.advance) * sizeOf(cluster);
    }

    float advanceOf(const TextCluster& cluster) const {
        if (cluster.kind == Kind::LINE_END) {
            return 0;
        }
        const auto& monospace = styleOf(cluster).monospace;
        // Monospace replaces the natural width, while letter spacing is added in both cases, after
        // the last cluster too.
        return (monospace ? resolve(*monospace) : naturalWidth(cluster)) + resolve({.units = style.letterSpacing});
    }

    Vec2 size() const {
        Vec2 total(0);
        for (const LineRange& line : lines) {
            total.x = std::max(total.x, line.width);
            // Line spacing stretches the distance to the next line, so the last line counts only
            // its own height. There is always at least one line, because breakLines ends by adding
            // one.
            total.y += (line.ascent + line.descent) * (&line == &lines.back() ? 1 : style.lineSpacing);
        }
        return total;
    }

    bool fitsHeight() const { return size().y - SPARE_LEADING * fontSize <= box.y + TOLERANCE; }

    void breakLines() {
        size_t first = 0;
        size_t lastBreak = 0;
        float width = 0;
        // `i` moves on inside the loop, because a break sends it back to the start of the next
        // line to measure the clusters carried over. With letters 20 wide, a space of 10 and a box
        // of 100, "aaa bbb" overflows at the second b with 110; the line ends after the space with
        // a width of 60, and counting resumes at the first b.
        for (size_t i = 0; i < text.clusters.size();) {
            const TextCluster& cluster = text.clusters[i];
            lastBreak = cluster.canBreakBefore ? i : lastBreak;
            width += advanceOf(cluster);
            // A space may hang over the edge, and the first cluster of a line never overflows, so
            // each line takes at least one.
            const bool overflows = style.wrap && i > first && cluster.kind != Kind::SPACE && width > box.x + TOLERANCE;
            size_t end = first;
            if (overflows) {
                end = lastBreak > first ? lastBreak : breakInsideWord(first, i);
            }
            if (cluster.kind == Kind::LINE_END) {
                lines.push_back(measure(first, i));
                first = ++i;
                width = 0;
            } else if (end > first) {
                i = end;
                lines.push_back(measure(first, i));
                first = i;
                width = 0;
            } else {
                ++i;
            }
        }
        // Also adds the empty line after a final line end, and the single line of an empty text.
        lines.push_back(measure(first, text.clusters.size()));
    }

    // Where a line that has no place to break before `overflowing` ends, or `first` if it must go on. A phrase that
    // should stay whole but is wider than the box still breaks better at a space than in a word; a word breaks before
    // the last character that doesn't fit, and counts as split unless the style lets words break.
    size_t breakInsideWord(size_t first, size_t overflowing) {
        // Stops short of the first cluster, as a break after a leading space would leave a line
        // with nothing but that space.
        for (size_t i = overflowing; i > first + 1; --i) {
            if (text.clusters[i - 1].kind == Kind::SPACE) {
                splitsWord = true;
                return i;
            }
        }
        size_t end = overflowing;
        // A character may consist of several clusters, and a break must not separate them.
        while (end > first && !text.clusters[end].startsGrapheme) {
            --end;
        }
        // When one character is wider than the line, the line goes on to its end.
        splitsWord |= !style.breakWords && end > first;
        return end;
    }

    LineRange measure(size_t first, size_t end) const {
        LineRange line{.first = first, .end = end};
        float pen = 0;
        float textSize = 0;
        float iconSize = 0;
        for (size_t i = first; i < end; ++i) {
            const TextCluster& cluster = text.clusters[i];
            pen += advanceOf(cluster);
            // The pen passes over spaces, but the width only follows at the next cluster that is
            // not one, so spaces at the end don't shift aligned text.
            line.width = cluster.kind == Kind::SPACE ? line.width : pen;
            float& largest = cluster.kind == Kind::SPRITE ? iconSize : textSize;
            largest = std::max(largest, sizeOf(cluster));
        }
        // An empty line, or one with icons alone, has no text to take its height from. It uses the
        // size at the line end or the cluster that follows, and at the end of the text the label's
        // own size.
        if (textSize == 0) {
            textSize = end < text.clusters.size() ? sizeOf(text.clusters[end]) : fontSize;
        }
        line.iconCenter = textSize * TextLayout::CAP_HEIGHT / 2;
        // An icon that is larger than the text pushes the line's edges outwards from the middle of
        // the capitals.
        line.ascent = std::max(textSize * TextLayout::ASCENT, line.iconCenter + iconSize / 2);
        line.descent = std::max(textSize * TextLayout::DESCENT, iconSize / 2 - line.iconCenter);
        return line;
    }

    void endWithEllipsis(LineRange& line) {
        if (ellipsis.clusters.empty()) {
            ellipsis = shapeText("…", style.font);
        }
        const float room = ellipsis.clusters.front().advance * fontSize;
        float width = 0;
        size_t end = line.first;
        // Keeps what fits beside the ellipsis: in a box of 100 with an ellipsis of 15, four
        // clusters of 20 stay, as a fifth would make 115. If nothing fits, the ellipsis stands
        // alone, even where it is wider than the box.
        while (end < line.end && width + advanceOf(text.clusters[end]) + room <= box.x) {
            width += advanceOf(text.clusters[end++]);
        }
        // Removes spaces at the cut, so that the ellipsis follows directly on a word.
        while (end > line.first && text.clusters[end - 1].kind == Kind::SPACE) {
            width -= advanceOf(text.clusters[--end]);
        }
        line.end = end;
        line.width = width + room;
        line.hasEllipsis = true;
    }

    std::vector<int32_t> visualOrder(const LineRange& line) const {
        std::vector<UBiDiLevel> levels;
        for (size_t i = line.first; i < line.end; ++i) {
            levels.push_back(text.clusters[i].bidiLevel);
        }
        std::vector<int32_t> order(levels.size());
        // Gives for each place from left to right the index within the line: levels 0, 0, 1, 1
        // become 0, 1, 3, 2. This has to follow line breaking, since each line is reordered by
        // itself.
        ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), order.data());
        return order;
    }

    void placeLine(const LineRange& line, float baseline, TextLayout& layout) const {
        float x = alignedStart(box.x, line.width, static_cast<float>(style.align) / 2);
        for (const int32_t index : visualOrder(line)) {
            const TextCluster& cluster = text.clusters[line.first + index];
            const float advance = advanceOf(cluster);
            // Centres the cluster in its advance: one 20 wide in a monospace cell of 30 starts 5
            // further in.
            const Vec2 pen(x + (advance - naturalWidth(cluster)) / 2,
                           baseline + resolve(styleOf(cluster).verticalOffset));
            placeCluster(cluster, pen, line.iconCenter, layout);
            // The caret before a cluster stands on the side where reading enters it, which is the
            // right for odd, right-to-left levels. The count of lines is the index of this one,
            // because place adds the line only after this call.
            layout.carets.push_back(
                {cluster.byteOffset, x + (cluster.bidiLevel % 2 ? advance : 0), layout.lines.size()});
            x += advance;
        }
        const bool isLast = line.end == text.clusters.size();
        // A line that was merely wrapped gets no caret at its end, as that offset belongs to the
        // first cluster of the next line. The test for the last line comes first, since no cluster
        // exists at `end` then.
        if (isLast || line.hasEllipsis || text.clusters[line.end].kind == Kind::LINE_END) {
            layout.carets.push_back(
                {isLast ? text.byteCount : text.clusters[line.end].byteOffset, x, layout.lines.size()});
        }
        if (line.hasEllipsis) {
            const auto color = line.end > line.first ? styleOf(text.clusters[line.end - 1]).color : std::nullopt;
            layout.glyphs.push_back(
                {ellipsis.clusters.front().font, ellipsis.glyphs.front().id, {x, baseline}, fontSize, color});
            layout.isTruncated = true;
        }
    }

    void placeCluster(const TextCluster& cluster, Vec2 pen, float iconCenter, TextLayout& layout) const {
        const float em = sizeOf(cluster);
        if (cluster.kind == Kind::SPRITE) {
            // The icon is a square of one em, with its middle at `iconCenter` above the pen.
            layout.icons.push_back({text.spans[cluster.span].sprite, {pen.x, pen.y + iconCenter - em / 2, em, em}});
        }
        for (size_t i = 0; cluster.kind == Kind::TEXT && i < cluster.glyphCount; ++i) {
            const ShapedGlyph& glyph = text.glyphs[cluster.firstGlyph + i];
            layout.glyphs.push_back({cluster.font, glyph.id, pen + glyph.offset * em, em, styleOf(cluster).color});
        }
    }

    const ShapedText& text;
    const TextStyle& style;
    Vec2 box;
    float fontSize;
    std::vector<LineRange> lines;
    ShapedText ellipsis;
    bool splitsWord = false;
};

float largestFittingSize(const ShapedText& text, const TextStyle& style, Vec2 box) {
    float tooLarge = style.fontSize;
    float fitting = style.minFontSize > 0 ? std::min(style.minFontSize, style.fontSize) : style.fontSize / 2;
    for (int step = 0; step < SHRINK_STEPS; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (Typesetter(text, style, box, middle).fits() ? fitting : tooLarge) = middle;
    }
    // The lower bound itself is never tried. If no size in between fits, it is returned all the
    // same, and layOutText then truncates.
    return fitting;
}

} // namespace

TextLayout layOutText(const ShapedText& text, const TextStyle& style, Vec2 box) {
    // Written this way round to turn away NaN along with zero and negative sizes.
    if (!(style.fontSize > 0)) {
        return {};
    }
    const Typesetter fullSize(text, style, box, style.fontSize);
    if (style.overflow == TextOverflow::VISIBLE || fullSize.fits()) {
        return fullSize.place();
    }
    Typesetter fitted = style.overflow == TextOverflow::SHRINK
                            ? Typesetter(text, style, box, largestFittingSize(text, style, box))
                            : fullSize;
    // Changes nothing when the shrunken text fits, so an ellipsis appears only where shrinking was
    // not enough or not wanted.
    fitted.truncate();
    return fitted.place();
}

Rect TextLayout::caretRect(size_t byteOffset) const {
    if (carets.empty()) {
        return {};
    }
    // An offset inside a cluster moves on to the next caret, and one beyond the last caret gets
    // the last. After a wrap this is the start of the new line.
    const auto found = std::ranges::lower_bound(carets, byteOffset, {}, &Caret::byteOffset);
    const Caret& caret = found == carets.end() ? carets.back() : *found;
    const Line& line = lines[caret.line];
    return {caret.x, line.bottom, 0, line.top - line.bottom};
}

size_t TextLayout::byteOffsetAt(Vec2 point) const {
    const auto distance = [&](const Caret& caret) {
        const Line& line = lines[caret.line];
        // Pairs compare their first part first, so the nearest line is chosen by height and only
        // then the nearest caret on it.
        return std::pair(std::abs((line.top + line.bottom) / 2 - point.y), std::abs(caret.x - point.x));
    };
    return carets.empty() ? 0 : std::ranges::min(carets, {}, distance).byteOffset;
}

} // namespace brackwell
