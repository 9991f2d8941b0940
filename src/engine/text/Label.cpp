/*
 * Keeps a text with its format and effects, and works out its layout only when one is asked for.
 * Measuring, carets and drawing go through freshCache, which shapes the text again once the markup
 * or format differs from what the cache was made of; layout then lays it out again if the box has
 * changed too. A layout's origin is the top-left corner of its box with y pointing up, so
 * boxOrigin is added to get into the node's space and subtracted to come back.
 */
#include "engine/text/Label.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Describe.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextShaper.h"

#include <algorithm>

namespace brackwell {
namespace {

// Layouts ask in turn for the free size and for the height at a width or two.
constexpr size_t REMEMBERED_MEASURES = 4;

// Where the text sits in its box, from the bottom-left corner (0, 0) to the top-right (1, 1).
Vec2 alignmentOf(const TextStyle& format) {
    // The alignments 0, 1 and 2 give x = 0, 0.5 and 1. Vertical ones count from the top, so they
    // are turned round: 0 gives y = 1 and 2 gives y = 0.
    return {static_cast<float>(format.align) / 2, 1 - static_cast<float>(format.verticalAlign) / 2};
}

} // namespace

DESCRIBE(Label) {
    BASE(Graphic);
    FIELD_AS("text", markup);
    FIELD_AS("font", format.font);
    FIELD_AS("fontSize", format.fontSize);
    FIELD_AS("minFontSize", format.minFontSize);
    FIELD_AS("align", format.align);
    FIELD_AS("verticalAlign", format.verticalAlign);
    FIELD_AS("overflow", format.overflow);
    FIELD_AS("wrap", format.wrap);
    FIELD_AS("breakWords", format.breakWords);
    FIELD_AS("lineSpacing", format.lineSpacing);
    FIELD_AS("letterSpacing", format.letterSpacing);
    FIELD_AS("outline", effects.outline);
    FIELD_AS("outlineColor", effects.outlineColor);
    FIELD_AS("shadow", effects.shadow);
    FIELD_AS("shadowColor", effects.shadowColor);
    FIELD_AS("gradient", effects.gradient);
}

// All that was worked out from one text and format.
struct Label::Cache {
    struct Measure {
        float maxWidth;
        Vec2 size;
    };

    std::string markup;
    TextStyle format;
    ShapedText shaped;
    std::vector<Measure> measures;
    // Empty until the first layout after a change of text or format, so that it differs from
    // whatever box is asked for.
    std::optional<Vec2> box;
    TextLayout layout;
};

Label::Label() : cache(std::make_unique<Cache>()) {}

// Defined here because the unique_ptr can only destroy Cache where that type is complete.
Label::~Label() = default;

void Label::setText(std::string value) {
    if (markup != value) {
        markup = std::move(value);
        node().requestLayout();
    }
}

void Label::setLiteralText(std::string_view value) {
    setText(RichText::escape(value));
}

std::string Label::plainText() const {
    return RichText::plainText(markup);
}

// Compares whole values, since `format` is public and can change without a setter noticing.
// Replacing the cache also drops its measures and its box, which belonged to the old text. The
// effects are not compared: they matter only when painting, so animating them costs no new layout.
Label::Cache& Label::freshCache() const {
    if (cache->markup != markup || cache->format != format) {
        *cache = {.markup = markup, .format = format, .shaped = shapeText(markup, format.font)};
        for (const RichText::Span& span : cache->shaped.spans) {
            if (!span.sprite.empty() && !Sprite::find(span.sprite)) {
                Log::error("The label {0} names the unknown sprite \"{1}\".", node().name, span.sprite);
            }
        }
    }
    return *cache;
}

Vec2 Label::preferredSize(float maxWidth) const {
    auto& measures = freshCache().measures;
    const auto known = std::ranges::find(measures, maxWidth, &Cache::Measure::maxWidth);
    if (known != measures.end()) {
        return known->size;
    }
    // The oldest measure makes way, even if it was used a moment ago.
    if (measures.size() == REMEMBERED_MEASURES) {
        measures.erase(measures.begin());
    }
    measures.push_back({maxWidth, layOutText(cache->shaped, format, {maxWidth, TextLayout::UNBOUNDED}).size});
    return measures.back().size;
}

Vec2 Label::box() const {
    return {isUnsized(0) ? TextLayout::UNBOUNDED : node().size().x,
            isUnsized(1) ? TextLayout::UNBOUNDED : node().size().y};
}

const TextLayout& Label::layout() const {
    if (freshCache().box != box()) {
        cache->box = box();
        cache->layout = layOutText(cache->shaped, format, box());
    }
    return cache->layout;
}

// Along an axis without a size the text hangs from its pivot, or with the pivot in the middle, by its alignment.
Vec2 Label::boxOrigin() const {
    Vec2 origin(node().rect().x, node().rect().max().y);
    for (const int axis : {0, 1}) {
        const float pivot = node().pivot()[axis];
        // An unbounded layout reaches from -align to 1 - align times its size around its origin,
        // so this shift puts the pivot at 0. A left-aligned text 120 wide with its pivot at 1 gets
        // the origin -120 and covers -120 to 0.
        if (isUnsized(axis) && pivot != 0.5F) {
            origin[axis] = (alignmentOf(format)[axis] - pivot) * layout().size[axis];
        }
    }
    return origin;
}

Rect Label::textBounds() const {
    const Vec2 size = layout().size;
    const Vec2 room = node().size();
    // From the top-left corner down to the bottom-left, then in by the aligned share of the free
    // room: a centred text 120 wide in a box of 200 starts at 40. A text larger than the box gives
    // a negative share and sticks out.
    const Vec2 min = boxOrigin() - Vec2(0, room.y) + (room - size) * alignmentOf(format);
    return Rect::fromCorners(min, min + size);
}

Rect Label::bounds() const {
    const Rect width = isUnsized(0) ? textBounds() : node().rect();
    const Rect height = isUnsized(1) ? textBounds() : node().rect();
    return {width.x, height.y, width.width, height.height};
}

Rect Label::caretRect(size_t byteOffset) const {
    const Rect caret = layout().caretRect(byteOffset);
    return Rect::fromCorners(caret.min() + boxOrigin(), caret.max() + boxOrigin());
}

size_t Label::byteOffsetAt(Vec2 localPoint) const {
    return layout().byteOffsetAt(localPoint - boxOrigin());
}

void Label::draw(Painter& painter) {
    if (markup.empty()) {
        return;
    }
    const Rect text = textBounds();
    // Ink may reach beyond the measured lines. The shadow counts on both sides whichever way it
    // falls: a shadow of (0, -4) without an outline at font size 40 gives margins of 20 and 24.
    const Vec2 overhang = glm::abs(effects.shadow) + effects.outline + format.fontSize / 2;
    if (isShowing(painter, Rect::fromCorners(text.min() - overhang, text.max() + overhang))) {
        textPainter.draw(painter, layout(), boxOrigin(), color, effects);
    }
}

} // namespace brackwell
