/*
 * Draws a laid-out text as textured quads, one for each glyph in each layer, and then its icons.
 * Each draw measures how many pixels a canvas unit covers and compares that and the origin with
 * the previous frame's. This decides the size at which glyphs are fetched from the atlas and
 * whether they snap to whole pixels, and one Placement carries the outcome through all the layers.
 * The remembered frame, scale and origin outlive a draw, so motion is noticed only if a painter
 * serves one text, drawn once in each frame.
 */
#include "engine/text/TextPainter.h"

#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brackwell {
namespace {

// Small glyphs are painted at several fractions of a pixel, or the gaps between letters would be uneven.
constexpr float SUBPIXEL_STEPS = 4;
constexpr float SUBPIXEL_MAX_SIZE = 36;
constexpr float SMALLEST_SCALE = 0.01F;
constexpr float SCALE_TOLERANCE = 1e-3F;
// A tween may overshoot by this many doublings before the next larger size is painted.
constexpr float OVERSHOOT = 0.35F;

struct Placement {
    Vec2 origin;
    Vec2 originPixel;
    // Pixels to a unit, at which the glyphs are painted.
    float scale;
    bool isOnGrid;
};

// One of shadow, outline and face.
struct Layer {
    Vec2 offset{0};
    float outline = 0;
    Color color;
    std::optional<Color> gradient;
    bool isFace = false;
};

// Rounds the growth over the resting scale up to a power of two, with some slack, and never goes
// below the resting scale. At 1.2 times, log2 is 0.26, which less 0.35 rounds up to 0 and keeps
// the resting size. At 1.5 times, 0.58 less 0.35 rounds up to 1 and the glyphs are painted at
// twice that size.
float scaleWhileTweening(float scale) {
    const float restingScale = Canvas::pixelsPerUnit();
    return restingScale * std::exp2(std::max(0.0F, std::ceil(std::log2(scale / restingScale) - OVERSHOOT)));
}

void drawGlyph(Painter& painter, const TextLayout::Glyph& glyph, const Placement& placement, const Layer& layer) {
    const bool isEmoji = glyph.font->isEmoji();
    if (isEmoji && !layer.isFace) {
        return;
    }
    // A very large glyph is painted at the atlas's limit and stretched: its bounds are divided by
    // this reduced scale below, while its position still goes by the placement's scale.
    const float scale = std::min(placement.scale, GlyphAtlas::MAX_PIXEL_SIZE / glyph.size);
    const float pixelSize = glyph.size * scale;
    Vec2 pen = glyph.pen;
    float shift = 0;
    if (placement.isOnGrid) {
        const Vec2 pixel = placement.originPixel + pen * placement.scale;
        const float steps = pixelSize <= SUBPIXEL_MAX_SIZE && !isEmoji ? SUBPIXEL_STEPS : 1;
        // With four steps, x = 10.3 becomes 10.25: the pen goes to pixel 10 and the atlas is asked
        // for a glyph shifted by 0.25.
        const float x = std::round(pixel.x * steps) / steps;
        shift = x - std::floor(x);
        pen = (Vec2(std::floor(x), std::round(pixel.y)) - placement.originPixel) / placement.scale;
    }
    const auto& entry = GlyphAtlas::find(*glyph.font, glyph.id, pixelSize, shift, layer.outline * scale);
    if (!entry.texture) {
        return;
    }

    const Vec2 min = entry.bounds.min() / scale;
    const Vec2 max = entry.bounds.max() / scale;
    const auto colorAt = [&](float height) {
        if (isEmoji || (layer.isFace && glyph.color)) {
            return (isEmoji ? Color::white() : *glyph.color) * Color::white().withAlpha(layer.color.a);
        }
        // 0 at the baseline and 1 at the top of the capitals: at size 100, a height of 35.5 over
        // 71 is an even mix.
        const float fraction = height / (glyph.size * TextLayout::CAP_HEIGHT);
        return layer.gradient ? Color::lerp(*layer.gradient, layer.color, fraction) : layer.color;
    };
    const Color bottom = colorAt(min.y);
    const Color top = colorAt(max.y);
    const Vec3 base(placement.origin + pen + layer.offset, 0);
    const Rect& area = entry.area;
    const std::array<Painter::Corner, 4> corners{{{base + Vec3(min, 0), area.min(), bottom},
                                                  {base + Vec3(max.x, min.y, 0), {area.max().x, area.y}, bottom},
                                                  {base + Vec3(max, 0), area.max(), top},
                                                  {base + Vec3(min.x, max.y, 0), {area.x, area.max().y}, top}}};
    painter.drawPolygon({entry.texture}, corners);
}

void drawIcon(Painter& painter, const TextLayout::Icon& icon, Vec2 origin, float alpha) {
    if (const auto sprite = Sprite::find(icon.sprite)) {
        // Fits the longer side to the rectangle's width and keeps the proportions: 200 by 100 in a
        // width of 50 is drawn 50 by 25.
        const Vec2 size = sprite->size() * (icon.rect.width / std::max(sprite->size().x, sprite->size().y));
        painter.drawSprite(*sprite, Vec3(origin + icon.rect.center(), 0), size, 0, Color::white().withAlpha(alpha));
    }
}

} // namespace

void TextPainter::draw(Painter& painter, const TextLayout& layout, Vec2 origin, Color color,
                       const TextEffects& effects) {
    constexpr float PROBE = 100;
    const Vec2 originPixel = painter.toPixels(origin);
    const Vec2 right = (painter.toPixels(origin + Vec2(PROBE, 0)) - originPixel) / PROBE;
    const Vec2 up = (painter.toPixels(origin + Vec2(0, PROBE)) - originPixel) / PROBE;
    const float scale = std::max(glm::length(right), glm::length(up));
    // Written as a negation so that NaN is turned away too. Nothing is remembered on this path, so
    // text that reappears from a scale near zero starts with a fresh history.
    if (!(scale > SMALLEST_SCALE) || std::isinf(scale)) {
        return;
    }

    // Text that has changed its size or place in the last few frames is taken to be still on its way, so that slow
    // motion doesn't paint it afresh at every pause between its steps.
    const int frame = Time::frameCount();
    const bool wasDrawn = lastFrame == frame - 1;
    if (!wasDrawn) {
        lastScalingFrame = lastMovingFrame = NEVER;
    } else {
        lastScalingFrame = std::abs(scale - lastScale) > scale * SCALE_TOLERANCE / 10 ? frame : lastScalingFrame;
        lastMovingFrame = originPixel != lastOriginPixel ? frame : lastMovingFrame;
    }
    const bool isScaling = Time::isStillMoving(lastScalingFrame);
    const bool isMoving = Time::isStillMoving(lastMovingFrame);
    // False for text that is rotated, mirrored or scaled unevenly.
    const bool isUpright = glm::distance(right, Vec2(scale, 0)) + glm::distance(up, Vec2(0, scale)) < SCALE_TOLERANCE;
    lastFrame = frame;
    lastScale = scale;
    lastOriginPixel = originPixel;

    const Placement placement{origin, originPixel, isScaling ? scaleWhileTweening(scale) : scale,
                              isUpright && !isScaling && !isMoving};
    const auto drawLayer = [&](const Layer& layer) {
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            drawGlyph(painter, glyph, placement, layer);
        }
    };
    const Color fade = Color::white().withAlpha(color.a);
    if (effects.shadow != Vec2(0)) {
        // The shadow takes the outline's width to match the outlined shape, and is drawn first so
        // that the other layers cover it.
        drawLayer({.offset = effects.shadow, .outline = effects.outline, .color = effects.shadowColor * fade});
    }
    if (effects.outline > 0) {
        drawLayer({.outline = effects.outline, .color = effects.outlineColor * fade});
    }
    drawLayer({.color = color,
               .gradient = effects.gradient ? std::optional(*effects.gradient * fade) : std::nullopt,
               .isFace = true});
    for (const TextLayout::Icon& icon : layout.icons) {
        drawIcon(painter, icon, origin, color.a);
    }
}

} // namespace brackwell
