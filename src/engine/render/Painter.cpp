/*
 * Turns rectangles, sprites and convex polygons into clip-space vertices, cuts them to the
 * viewport and mask, and passes them to the Batcher. begin() sets the transform, tint and clip
 * limits that the drawing calls and visibility tests then use, so it has to come before a node's
 * shapes. Rectangles and sprites both end in drawPolygon(), which rejects what can't be seen,
 * picks the texture's density and cuts only against the planes that are crossed.
 */
#include "engine/render/Painter.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Batcher.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <utility>

namespace brackwell {
namespace {

// One plane in front of the viewer and the four sides of the clip rectangle.
constexpr int PLANE_COUNT = 5;
constexpr float AREA_WORTH_A_DRAW_CALL = 400 * 400;
// Keeps w above zero in what is cut, since dividing by a w of zero or less would throw points to
// infinity or mirror them.
constexpr float NEAREST_DEPTH = 1e-4F;

// Each plane can add one corner to a convex polygon.
struct Polygon {
    std::array<Batcher::Vertex, Painter::MAX_CORNERS + PLANE_COUNT> corners;
    size_t count = 0;

    void add(const Batcher::Vertex& corner) {
        if (count < corners.size()) {
            corners[count++] = corner;
        }
    }
};

// Negative outside the plane.
float distanceInside(int plane, const Vec4& position, Vec2 min, Vec2 max) {
    // The sides are tested before the division by w: x / w >= min.x becomes x - min.x * w >= 0,
    // which also holds up for corners behind the viewer.
    switch (plane) {
    case 0: return position.w - NEAREST_DEPTH;
    case 1: return position.x - min.x * position.w;
    case 2: return max.x * position.w - position.x;
    case 3: return position.y - min.y * position.w;
    default: return max.y * position.w - position.y;
    }
}

unsigned planesOutside(const Vec4& position, Vec2 min, Vec2 max) {
    unsigned planes = 0;
    for (int plane = 0; plane < PLANE_COUNT; ++plane) {
        planes |= distanceInside(plane, position, min, max) >= 0 ? 0 : 1U << plane;
    }
    return planes;
}

Batcher::Vertex between(const Batcher::Vertex& from, const Batcher::Vertex& to, float t) {
    Batcher::Vertex vertex{glm::mix(from.clipPosition, to.clipPosition, t), glm::mix(from.uv, to.uv, t), {}};
    for (size_t i = 0; i < vertex.color.size(); ++i) {
        vertex.color[i] = static_cast<std::uint8_t>(std::lrint(glm::mix<float>(from.color[i], to.color[i], t)));
    }
    return vertex;
}

// Cutting the geometry, unlike a scissor rectangle, lets masked and unmasked shapes share a batch.
Polygon cut(const Polygon& polygon, int plane, Vec2 min, Vec2 max) {
    Polygon kept;
    for (size_t i = 0; i < polygon.count; ++i) {
        const Batcher::Vertex& from = polygon.corners[i];
        // The last corner connects back to the first, so the corners must be given in order round
        // the shape.
        const Batcher::Vertex& to = polygon.corners[(i + 1) % polygon.count];
        const float fromDistance = distanceInside(plane, from.clipPosition, min, max);
        const float toDistance = distanceInside(plane, to.clipPosition, min, max);
        if (fromDistance >= 0) {
            kept.add(from);
        }
        const float t = fromDistance / (fromDistance - toDistance);
        // A side that crosses the plane gets a new corner there: distances of 3 and -1 give t =
        // 0.75. Corners on the plane count as inside. The check of t also drops results that are
        // not numbers.
        if ((fromDistance >= 0) != (toDistance >= 0) && t >= 0 && t <= 1) {
            kept.add(between(from, to, t));
        }
    }
    return kept;
}

// Texels to a pixel, along whichever of the two sides at the first corner is the more squeezed.
float densityOf(const Polygon& polygon, Vec2 textureSize, Vec2 viewportSize) {
    const Batcher::Vertex& from = polygon.corners[0];
    const auto towards = [&](const Batcher::Vertex& to) {
        // Clip space is 2 wide across the viewport, hence the half below. A side of 100 texels
        // that covers 50 pixels has a density of 2.
        const Vec2 side = Vec2(to.clipPosition) / to.clipPosition.w - Vec2(from.clipPosition) / from.clipPosition.w;
        return glm::length((to.uv - from.uv) * textureSize) / glm::length(side * viewportSize / 2.0F);
    };
    return std::max(towards(polygon.corners[1]), towards(polygon.corners[polygon.count - 1]));
}

std::uint8_t toByte(float channel) {
    // The comparison sends negative values and those that are not numbers to 0, before a cast that
    // could not hold them.
    return channel > 0 ? static_cast<std::uint8_t>(std::lrint(std::min(channel, 1.0F) * 255)) : 0;
}

std::array<std::uint8_t, 4> premultiplied(Color color, Blend blend) {
    const float alpha = std::min(color.a, 1.0F);
    // Full red at alpha 0.5 becomes 128, 0, 0, 128. With the usual blending of premultiplied
    // colours, an alpha of 0 adds the colour without dimming what is behind, which is what
    // ADDITIVE needs.
    return {toByte(color.r * alpha), toByte(color.g * alpha), toByte(color.b * alpha),
            toByte(blend == Blend::ADDITIVE ? 0 : alpha)};
}

Vec2 project(const Mat4& toClip, Vec2 point) {
    const Vec4 position = toClip * Vec4(point, 0, 1);
    return Vec2(position) / position.w;
}

} // namespace

Painter::Painter(Batcher& batcher, const Mat4& worldToClip, Vec2 viewportSize)
    : batcher(batcher), worldToClipMatrix(worldToClip), localToClipMatrix(worldToClip), viewportSize(viewportSize) {}

void Painter::begin(const Mat4& localToWorld, Color tint, const std::optional<Rect>& mask) {
    // Closes the previous shape before the transform, tint and density it was drawn with are
    // replaced.
    batcher.endShape();
    localToClipMatrix = worldToClipMatrix * localToWorld;
    groupTint = tint;
    leastDensity = std::numeric_limits<float>::max();
    // The mask is in world space, so it goes through the world matrix and not the node's. It is
    // limited to the viewport's range of -1 to 1.
    clipMin = mask ? glm::max(project(worldToClipMatrix, mask->min()), -1.0F) : Vec2(-1);
    clipMax = mask ? glm::min(project(worldToClipMatrix, mask->max()), 1.0F) : Vec2(1);
}

void Painter::drawRect(const Brush& brush, const Rect& rect, const Rect& area, Color color) {
    // The area is in the node's units, before any scale. A cutoff rules the shortcut out, as it
    // works on the texture's own pixels.
    if (brush.texture && brush.cutoff == 0 && rect.width * rect.height >= AREA_WORTH_A_DRAW_CALL) {
        if (const std::optional<Color> plain = brush.texture->plainColorOf(area)) {
            // This second call has no texture, so it can't come back here.
            drawRect({.blend = brush.blend}, rect, {}, color * *plain);
            return;
        }
    }
    const std::array<Corner, 4> corners{{{Vec3(rect.min(), 0), area.min(), color},
                                         {Vec3(rect.max().x, rect.y, 0), {area.max().x, area.y}, color},
                                         {Vec3(rect.max(), 0), area.max(), color},
                                         {Vec3(rect.x, rect.max().y, 0), {area.x, area.max().y}, color}}};
    drawPolygon(brush, corners);
}

void Painter::drawSprite(const Sprite& sprite, Vec3 center, Vec2 size, float angle, Color color, Blend blend) {
    const Vec2 direction(glm::cos(glm::radians(angle)), glm::sin(glm::radians(angle)));
    const Vec3 right = Vec3(direction, 0) * (size.x / 2);
    // The right direction turned by a quarter: at 90 degrees right is (0, 1) and up is (-1, 0), so
    // the sprite turns anticlockwise in its own space.
    const Vec3 up = Vec3(-direction.y, direction.x, 0) * (size.y / 2);
    const Rect area = sprite.area();
    const std::array<Corner, 4> corners{{{center - right - up, area.min(), color},
                                         {center + right - up, {area.max().x, area.y}, color},
                                         {center + right + up, area.max(), color},
                                         {center - right + up, {area.x, area.max().y}, color}}};
    drawPolygon({sprite.texture(), blend}, corners);
}

void Painter::drawPolygon(const Brush& brush, std::span<const Corner> corners) {
    Polygon polygon;
    unsigned outsideAny = 0;
    unsigned outsideAll = ~0U;
    bool isTransparent = true;
    for (const Corner& corner : corners) {
        const Vec4 position = localToClipMatrix * Vec4(corner.position, 1);
        const unsigned outside = planesOutside(position, clipMin, clipMax);
        outsideAny |= outside;
        // A plane's bit stays set only if every corner lies beyond that plane. Corners beyond
        // different planes don't prove a shape hidden, as it may still span the view.
        outsideAll &= outside;
        isTransparent &= corner.color.a <= 0;
        polygon.add({position, corner.uv, premultiplied(corner.color * groupTint, brush.blend)});
    }
    // With no corners at all, every bit is still set, so this also returns before densityOf()
    // reads a first corner.
    if (outsideAll != 0 || isTransparent) {
        return;
    }
    Brush fitted = brush;
    if (brush.texture) {
        // Measured before cutting, while the sides are whole. The minimum since begin() is kept,
        // so later polygons of the same shape never go to a higher density than earlier ones.
        leastDensity = std::min(leastDensity, densityOf(polygon, brush.texture->size(), viewportSize));
        fitted.texture = &brush.texture->atDensity(leastDensity);
    }
    for (int plane = 0; plane < PLANE_COUNT; ++plane) {
        // Uncrossed planes are skipped, so a shape wholly in view is passed on with its corners
        // unchanged.
        if (outsideAny & (1U << plane)) {
            polygon = cut(polygon, plane, clipMin, clipMax);
        }
    }
    batcher.add(fitted, {polygon.corners.data(), polygon.count});
}

void Painter::fillViewport(Texture& texture) {
    // With the identity as its transform, the rectangle from -1 to 1 is the viewport itself. The
    // node's transform is put back afterwards, so drawing can go on; the tint and mask still
    // apply.
    const Mat4 ownLocalToClip = std::exchange(localToClipMatrix, Mat4(1));
    drawRect({&texture}, {-1, -1, 2, 2}, texture.wholeArea(), Color::white());
    localToClipMatrix = ownLocalToClip;
}

bool Painter::isVisible(const Rect& rect) const {
    unsigned outsideAll = ~0U;
    for (const Vec2 corner : {rect.min(), rect.max(), Vec2(rect.x, rect.max().y), Vec2(rect.max().x, rect.y)}) {
        // The same test as in drawPolygon(), so it can say yes to a rectangle that just misses a
        // corner of the view, but not no to one that shows.
        outsideAll &= planesOutside(localToClipMatrix * Vec4(corner, 0, 1), clipMin, clipMax);
    }
    return outsideAll == 0;
}

bool Painter::isFacingAway() const {
    const Vec2 origin = toPixels({0, 0});
    const Vec2 right = toPixels({1, 0}) - origin;
    const Vec2 up = toPixels({0, 1}) - origin;
    // Compares the turn from right to up on the screen. Mirrored, right is (-1, 0) and up (0, 1),
    // so -1 < 0 holds. Seen edge-on both sides are equal, which doesn't count as facing away.
    return right.x * up.y < right.y * up.x;
}

Vec2 Painter::toPixels(Vec2 point) const {
    // Moves -1 to 1 onto 0 to 1 and then onto pixels, so a clip position of 0 lands in the
    // viewport's middle.
    return (project(localToClipMatrix, point) + 1.0F) / 2.0F * viewportSize;
}

void Painter::countDrawCalls(int count) {
    batcher.countDrawCalls(count);
}

void Painter::flush() {
    batcher.flush();
}

} // namespace brackwell
