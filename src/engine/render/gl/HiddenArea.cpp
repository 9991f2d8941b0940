/*
 * Works out what an opaque rectangle hides of the shapes drawn beneath it. A cover is made only
 * from a shape that passes the rectangle test; it can then tell whether a triangle lies wholly
 * behind it, or cut a hole into a larger rectangular picture. Both work in clip space and stay a
 * margin inside the cover's edges.
 */
#include "engine/render/gl/HiddenArea.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <array>

namespace brackwell {
namespace {

using Vertex = Batcher::Vertex;

// In the order first, side, opposite, first, opposite, other side, which is also how the pieces of
// a cut are written.
constexpr std::size_t RECTANGLE_VERTICES = 6;
// In clip space. The hole is smaller than its cover by this much, so that rounding opens no crack between them.
constexpr float MARGIN = 0.004F;
constexpr float TOLERANCE = 1e-5F;

// None unless the triangles make an upright rectangle of one colour.
std::optional<Rect> rectangleOf(std::span<const Vertex> vertices) {
    if (vertices.size() != RECTANGLE_VERTICES) {
        return std::nullopt;
    }
    const Vec2 first(vertices[0].clipPosition);
    const Vec2 opposite(vertices[2].clipPosition);
    const auto isCorner = [&](const Vertex& vertex) {
        const Vec2 point(vertex.clipPosition);
        // Each axis picks its nearer corner by itself, so all four corners pass: between (0, 0)
        // and (1, 1), the point (1, 0) has no error on either axis.
        const Vec2 error = glm::min(glm::abs(point - first), glm::abs(point - opposite));
        return std::max({error.x, error.y, std::abs(vertex.clipPosition.w - 1)}) < TOLERANCE &&
               vertex.color == vertices[0].color;
    };
    // Two triangles that share the diagonal from the first corner, and a texture that the rectangle maps evenly.
    const auto isSame = [](const Vertex& one, const Vertex& other) {
        return one.clipPosition == other.clipPosition && one.uv == other.uv;
    };
    const Vec2 side(vertices[1].clipPosition);
    const Vec2 otherSide(vertices[5].clipPosition);
    // Evenly mapped, both diagonals have the same sum, as (0, 0) + (1, 1) and (1, 0) + (0, 1) do.
    // The cut relies on this when it takes the mapping from the first triangle alone.
    const Vec2 uvError = glm::abs(vertices[0].uv + vertices[2].uv - vertices[1].uv - vertices[5].uv);
    if (!std::ranges::all_of(vertices, isCorner) || !isSame(vertices[3], vertices[0]) ||
        !isSame(vertices[4], vertices[2]) || glm::any(glm::lessThan(glm::abs(opposite - first), Vec2(TOLERANCE))) ||
        glm::any(glm::lessThan(glm::abs(otherSide - side), Vec2(TOLERANCE))) ||
        std::max(uvError.x, uvError.y) > TOLERANCE) {
        return std::nullopt;
    }
    return Rect::fromCorners(glm::min(first, opposite), glm::max(first, opposite));
}

} // namespace

std::optional<Cover> Cover::of(std::span<const Vertex> shape) {
    const std::optional<Rect> rect = rectangleOf(shape);
    // The test has found one colour on all six corners, so the alpha of the first speaks for them
    // all.
    if (!rect || shape[0].color[3] != UINT8_MAX) {
        return std::nullopt;
    }
    return Cover(*rect);
}

// A cover thinner than two margins would turn inside out, so its hidden part shrinks to no width
// instead: from 0 to 0.006, both edges end up at 0.004.
Cover::Cover(const Rect& rect)
    : rect(rect),
      hiddenRect(Rect::fromCorners(rect.min() + MARGIN, glm::max(rect.min() + MARGIN, rect.max() - MARGIN))) {}

bool Cover::hides(std::span<const Vertex> triangle) const {
    // The hidden part is convex, so a triangle with its three corners inside lies inside
    // altogether.
    return std::ranges::all_of(triangle, [&](const Vertex& corner) {
        if (corner.clipPosition.w <= 0) {
            return false;
        }
        const Vec2 point = Vec2(corner.clipPosition) / corner.clipPosition.w;
        return glm::all(glm::greaterThanEqual(point, hiddenRect.min())) &&
               glm::all(glm::lessThanEqual(point, hiddenRect.max()));
    });
}

void Cover::cut(std::vector<Vertex>& picture) const {
    const std::optional<Rect> outer = rectangleOf(picture);
    if (!outer) {
        return;
    }
    // The margin is also kept from the picture's own edges, so the four lines on each axis stay in
    // rising order even where the cover reaches past the picture.
    const Vec2 holeMin = glm::max(outer->min(), rect.min()) + MARGIN;
    const Vec2 holeMax = glm::min(outer->max(), rect.max()) - MARGIN;
    const Vec2 holeSize = holeMax - holeMin;
    // A smaller hole saves too little to pay for the eight pieces drawn around it.
    if (holeSize.x <= 0 || holeSize.y <= 0 || holeSize.x * holeSize.y < outer->width * outer->height / 4) {
        return;
    }

    // A copy, since the picture is cleared before its new corners are worked out.
    const Vertex origin = picture[0];
    const glm::mat2 sides(Vec2(picture[1].clipPosition - origin.clipPosition),
                          Vec2(picture[2].clipPosition - origin.clipPosition));
    // Turns a step in clip space into a step in the texture. If 2 units across and 2 up span the
    // whole texture, a step of (1, 1) from the origin gives (0.5, 0.5).
    const glm::mat2 toUv = glm::mat2(picture[1].uv - origin.uv, picture[2].uv - origin.uv) * glm::inverse(sides);
    const std::array lines{outer->min(), holeMin, holeMax, outer->max()};
    const auto vertexAt = [&](std::size_t column, std::size_t row) {
        const Vec2 point(lines[column].x, lines[row].y);
        return Vertex{Vec4(point, 0, 1), origin.uv + toUv * (point - Vec2(origin.clipPosition)), origin.color};
    };
    // The 48 corners that replace the six no longer pass as a rectangle, so a picture is cut once
    // at most and later covers leave it as it is.
    picture.clear();
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            if (x != 1 || y != 1) {
                picture.insert(picture.end(), {vertexAt(x, y), vertexAt(x + 1, y), vertexAt(x + 1, y + 1),
                                               vertexAt(x, y), vertexAt(x + 1, y + 1), vertexAt(x, y + 1)});
            }
        }
    }
}

} // namespace brackwell
