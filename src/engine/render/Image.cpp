/*
 * Sizes a sprite's node when it wakes, and draws the sprite whole, sliced, tiled or partly filled.
 * For all but a partial radial fill, bandsAlong() splits each axis into stretches that pair a
 * place on the rectangle with a part of the sprite, and drawBands() draws each row crossed with
 * each column. Flipping and straight fills are settled within the bands, so the drawing loop needs
 * no special cases. A partial radial fill is drawn as a fan of triangles instead.
 */
#include "engine/render/Image.h"

#include "engine/render/Painter.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Layout.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace brackwell {
namespace {

constexpr float MAX_TILES_A_SIDE = 64;

// Where a ray from the centre leaves the unit square. The angle is in degrees, clockwise from the top.
Vec2 edgePoint(float angle) {
    const Vec2 direction(std::sin(glm::radians(angle)), std::cos(glm::radians(angle)));
    // Dividing by twice the larger component puts the point on an edge: 0 degrees gives (0.5, 1),
    // and 45 gives the corner (1, 1).
    return 0.5F + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

} // namespace

DESCRIBE(Image) {
    BASE(Graphic);
    FIELDS(sprite, type, spriteScale, preserveAspect, flipX, flipY, blend, cutoff);
    FIELDS(fill, fillAmount);
}

// A stretch of one axis, and the fractions of the sprite at its two ends.
struct Image::Band {
    float from;
    float to;
    float spriteFrom;
    float spriteTo;

    Band within(float min, float max) const {
        // Trimming a band trims its part of the sprite in proportion, so the picture is cut and
        // not squeezed. This runs only when something is left, so to - from can't be 0.
        const auto spriteAt = [&](float at) { return glm::mix(spriteFrom, spriteTo, (at - from) / (to - from)); };
        const float start = std::max(from, min);
        const float end = std::min(to, max);
        return start < end ? Band{start, end, spriteAt(start), spriteAt(end)} : Band{};
    }
};

void Image::awake() {
    const Vec2 natural = sprite.size();
    const bool isLaidOut = node().parent() && node().parent()->getComponent<Layout>();
    // Without a rectangle or a layout above, bounds() already gives the sprite's size. A node that
    // has a Layout of its own is left alone too.
    if (!(node().hasRect() || isLaidOut) || natural.x <= 0 || natural.y <= 0 || getComponent<Layout>()) {
        return;
    }
    const bool keepsShape = type == ImageType::SIMPLE || (type == ImageType::SLICED && sprite.slice() == Insets{});
    // A picture that is made to stretch leaves its size to the layout.
    if (isLaidOut && !keepsShape) {
        return;
    }
    Vec2 size = node().sizeDelta();
    for (const int axis : {0, 1}) {
        const int other = 1 - axis;
        const bool followsOther = keepsShape && size[other] > 0 && node().anchorMin() == node().anchorMax();
        if (isUnsized(axis)) {
            // For a sprite of 200 by 100 on a node 300 wide, the height becomes 100 * 300 / 200 =
            // 150. With both sides unset, the width is set first and the height then follows it to
            // the natural size.
            size[axis] = natural[axis] * (followsOther ? size[other] / natural[other] : 1);
        }
    }
    node().setSizeDelta(size);
}

void Image::draw(Painter& painter) {
    const Rect rect = preserveAspect ? fitInside(bounds(), shown().size()) : bounds();
    // Written as a negation so that a fillAmount that is not a number draws nothing.
    if (!(fillAmount > 0) || !isShowing(painter, rect)) {
        return;
    }
    const Brush brush{shown().texture(), blend, cutoff};
    // A full sweep is the whole rectangle, so it goes to the bands, where RADIAL trims neither
    // end.
    if (fill == ImageFill::RADIAL && fillAmount < 1) {
        drawRadial(painter, brush, rect);
    } else {
        drawBands(painter, brush, rect);
    }
}

std::vector<Image::Band> Image::bandsAlong(int axis, const Rect& rect, Vec2 lowBorder, Vec2 highBorder,
                                           float borderScale) const {
    const bool isFlipped = axis == 0 ? flipX : flipY;
    const float natural = shown().size()[axis];
    // Borders trade places when flipped, because the sprite's fractions are mirrored at the end.
    // Each border thus keeps its own width.
    const float low = (isFlipped ? highBorder : lowBorder)[axis];
    const float high = (isFlipped ? lowBorder : highBorder)[axis];
    float from = rect.min()[axis];
    float to = rect.max()[axis];

    const float filled = (to - from) * std::min(fillAmount, 1.0F);
    // Filling a quarter of 0 to 200 from the right shows 150 to 200. The cross axis matches
    // neither side and stays whole.
    const float shownFrom = fill == (axis == 0 ? ImageFill::RIGHT : ImageFill::TOP) ? to - filled : from;
    const float shownTo = fill == (axis == 0 ? ImageFill::LEFT : ImageFill::BOTTOM) ? from + filled : to;

    std::vector<Band> bands;
    if (type == ImageType::TILED && shown()) {
        // Tiles grow once more than 64 would be needed: a 50-unit tile across 6400 units becomes
        // 100. The last tile may overshoot, and is trimmed below.
        const float tile = std::max(natural * spriteScale, (to - from) / MAX_TILES_A_SIDE);
        for (float i = 0; i < MAX_TILES_A_SIDE && from + i * tile < to; ++i) {
            bands.push_back({from + i * tile, from + (i + 1) * tile, 0, 1});
        }
    } else if (low + high > 0) {
        // A sliced bar keeps its rounded end for as long as there is room for it.
        const float shortest = (low + high) * borderScale;
        // With borders of 20 on a bar of 200, half filled from the left, the slices span 0 to 100.
        // At a tenth they still span 40, and the trimming below shows the first 20, so the end is
        // cut rather than squashed.
        from = std::min(shownFrom, to - shortest);
        to = std::max(shownTo, from + shortest);
        const float innerFrom = from + low * borderScale;
        const float innerTo = std::max(innerFrom, to - high * borderScale);
        bands = {{from, innerFrom, 0, low / natural},
                 {innerFrom, innerTo, low / natural, 1 - high / natural},
                 {innerTo, to, 1 - high / natural, 1}};
    } else {
        bands = {{from, to, 0, 1}};
    }
    for (Band& band : bands) {
        band = band.within(shownFrom, shownTo);
        if (isFlipped) {
            band = {band.from, band.to, 1 - band.spriteFrom, 1 - band.spriteTo};
        }
    }
    // Stretches outside the fill, or a middle with no room, have no length by now.
    std::erase_if(bands, [](const Band& band) { return band.from >= band.to; });
    return bands;
}

void Image::drawBands(Painter& painter, const Brush& brush, const Rect& rect) const {
    const Insets slice = type == ImageType::SLICED ? shown().slice() : Insets{};
    const Vec2 lowBorder(slice.left, slice.bottom);
    const Vec2 highBorder(slice.right, slice.top);
    // Borders that don't fit shrink on both axes alike, so that round corners stay round.
    const Vec2 room = rect.size() / glm::max(lowBorder + highBorder, 1.0F);
    // Borders of 40 and 40 on a side of 60 get a scale of 0.75. The lower limit of 1 above avoids
    // a division by zero without borders.
    const float borderScale = std::min({spriteScale, room.x, room.y});

    const Rect area = shown().area();
    const std::vector<Band> columns = bandsAlong(0, rect, lowBorder, highBorder, borderScale);
    for (const Band& row : bandsAlong(1, rect, lowBorder, highBorder, borderScale)) {
        for (const Band& column : columns) {
            painter.drawRect(brush, Rect::fromCorners({column.from, row.from}, {column.to, row.to}),
                             Rect::fromCorners(area.min() + area.size() * Vec2(column.spriteFrom, row.spriteFrom),
                                               area.min() + area.size() * Vec2(column.spriteTo, row.spriteTo)),
                             color);
        }
    }
}

// A fan of triangles, with a new one at each corner of the rectangle.
void Image::drawRadial(Painter& painter, const Brush& brush, const Rect& rect) const {
    const Rect area = shown().area();
    const auto corner = [&](Vec2 point) {
        // Only the sprite is mirrored; the sweep still runs clockwise from the top.
        const Vec2 onSprite(flipX ? 1 - point.x : point.x, flipY ? 1 - point.y : point.y);
        return Painter::Corner{Vec3(rect.min() + rect.size() * point, 0), area.min() + area.size() * onSprite, color};
    };
    const float end = 360 * fillAmount;
    float angle = 0;
    // The corners lie at 45, 135, 225 and 315 degrees. Half a sweep ends at 180 and takes three
    // triangles: 0 to 45, 45 to 135 and 135 to 180. Spanning a corner with one triangle would cut
    // it off.
    for (float next = 45; angle < end; next += 90) {
        const std::array triangle{corner(Vec2(0.5F)), corner(edgePoint(angle)), corner(edgePoint(std::min(next, end)))};
        painter.drawPolygon(brush, triangle);
        angle = next;
    }
}

} // namespace brackwell
