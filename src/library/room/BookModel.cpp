/*
 * Adds a standing book to a mesh as four grids: a curved spine at the front, the pages on top and
 * a cover on either side. No back or underside is made. The book runs from 0 in x and y, and is
 * centred on 0 in z with its front towards negative z.
 */
#include "library/room/BookModel.h"

#include "engine/templates/Describe.h"

#include <array>

namespace brackwell {
namespace {

// Where the spine bends, across its width.
constexpr std::array SPINE_LINES{0.0f, 0.16f, 0.5f, 0.84f, 1.0f};
// The shelf above shades the pages, which would look grey without some light of their own.
constexpr float PAGE_GLOW = 0.35f;
// Points in a row. The spine and the top each have two rows, the second starting at this offset.
constexpr size_t COLUMNS = SPINE_LINES.size();

} // namespace

DESCRIBE(BookModel) {
    BASE(Shape);
    FIELDS(extent, bulge, pagesSprite, coverSprite);
}

void BookModel::addTo(Mesh& mesh) const {
    const float front = -extent.z / 2;
    const float back = extent.z / 2;
    std::array<Mesh::Point, 2 * COLUMNS> spine;
    std::array<Mesh::Point, 2 * COLUMNS> top;
    for (size_t i = 0; i < COLUMNS; ++i) {
        const float u = SPINE_LINES[i];
        const float side = 2 * u - 1;
        const float x = u * extent.x;
        // A parabola, flush with the front at both edges and out by the whole bulge in the middle.
        // At u = 0.16, side is -0.68 and the spine stands out by about 0.54 of the bulge.
        const float z = front - bulge * (1 - side * side);
        // The x part is the slope of that curve, so that the light follows the bend; extent.x must
        // not be 0.
        const Vec3 normal(4 * bulge * side / extent.x, 0, -1);
        spine[i] = {{x, 0, z}, normal, {u, 0}};
        spine[COLUMNS + i] = {{x, extent.y, z}, normal, {u, 1}};
        // Uses the spine's own z, so the pages meet its curve without a gap.
        top[i] = {{x, extent.y, z}, {0, 1, 0}, {u, 0}};
        top[COLUMNS + i] = {{x, extent.y, back}, {0, 1, 0}, {u, 1}};
    }
    mesh.addGrid(material, COLUMNS, spine);
    mesh.addGrid({.color = material.color, .sprite = pagesSprite, .glow = PAGE_GLOW}, COLUMNS, top);

    const auto addCover = [&](float x, float leftZ, float rightZ) {
        // The order of the ends sets the direction: back to front gives -extent.z and faces left,
        // front to back gives +extent.z and faces right.
        const Vec3 normal(rightZ - leftZ, 0, 0);
        const std::array<Mesh::Point, 4> corners{{{{x, 0, leftZ}, normal, {0, 0}},
                                                  {{x, 0, rightZ}, normal, {1, 0}},
                                                  {{x, extent.y, leftZ}, normal, {0, 1}},
                                                  {{x, extent.y, rightZ}, normal, {1, 1}}}};
        mesh.addGrid({.color = material.color, .sprite = coverSprite}, 2, corners);
    };
    addCover(0, back, front);
    addCover(extent.x, front, back);
}

} // namespace brackwell
