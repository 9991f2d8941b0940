/*
 * Turns shapes into grids of points, each with a place, a normal and a sprite coordinate, and
 * hands them to Mesh::addGrid. Box and Panel lay out flat faces along the lines from gridLines.
 * Lathe and Ball build a list of rings from the bottom up, which addTurned sweeps about the y
 * axis.
 */
#include "engine/mesh/Shape.h"

#include "engine/templates/Describe.h"

#include <array>
#include <cmath>
#include <numbers>

namespace brackwell {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
// Light is worked out at the points, so flat surfaces need some this far apart.
constexpr float LIGHTING_STEP = 0.3f;
constexpr float LARGE_BEVEL = 0.025f;
// Compared with the dot product of two unit normals, so bends of up to about 53 degrees are shaded
// smooth.
constexpr float SMOOTH_BEND_COSINE = 0.6f;

float fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

// Where the lines of a face's grid cross one of its sides, measured from the middle.
std::vector<float> gridLines(float length, float bevel) {
    // Length 1 with bevel 0.1 gives two bevel steps and a flat 0.8 in two steps: -0.5, -0.45,
    // -0.4, 0, 0.4, 0.45, 0.5. The flat part's loop adds both of its ends, so the bevel loops
    // leave them out.
    const int bevelSteps = bevel >= LARGE_BEVEL ? 2 : bevel > 0 ? 1 : 0;
    const float flat = length - 2 * bevel;
    const int flatSteps = std::max(1, static_cast<int>(flat / LIGHTING_STEP));
    std::vector<float> lines;
    lines.reserve(2 * bevelSteps + flatSteps + 1);
    for (int i = 0; i < bevelSteps; ++i) {
        lines.push_back(-length / 2 + bevel * fraction(i, bevelSteps));
    }
    for (int i = 0; i <= flatSteps; ++i) {
        lines.push_back(flat * (fraction(i, flatSteps) - 0.5f));
    }
    for (int i = 1; i <= bevelSteps; ++i) {
        lines.push_back(flat / 2 + bevel * fraction(i, bevelSteps));
    }
    return lines;
}

// A point of an outline, and the way that it faces: both as radius and height.
struct Ring {
    Vec2 place;
    Vec2 normal;
};

void addTurned(Mesh& mesh, const Material& material, const std::vector<Ring>& rings, int sides, Vec3 stretch) {
    std::vector<Mesh::Point> points;
    const int count = static_cast<int>(rings.size());
    for (int row = 0; row < count; ++row) {
        const auto& [place, normal] = rings[static_cast<size_t>(row)];
        // The last column lies on the first but has 1 for its sprite coordinate instead of 0, so
        // the sprite closes without running backwards.
        for (int side = 0; side <= sides; ++side) {
            const float angle = 2 * PI * fraction(side, sides);
            const Vec3 turn(-std::sin(angle), 1, std::cos(angle));
            points.push_back({Vec3(place, place.x) * turn * stretch,
                              Vec3(normal, normal.x) * turn / stretch,
                              {fraction(side, sides), fraction(row, count - 1)}});
        }
    }
    mesh.addGrid(material, static_cast<size_t>(sides) + 1, points);
}

} // namespace

DESCRIBE(Shape) {
    FIELD_AS("color", material.color);
    FIELD_AS("sprite", material.sprite);
    FIELD_AS("glow", material.glow);
    FIELD_AS("shine", material.shine);
    FIELD_AS("castsShadow", material.castsShadow);
}

DESCRIBE(Box) {
    BASE(Shape);
    FIELDS(extent, bevel);
}

DESCRIBE(Panel) {
    BASE(Shape);
    FIELDS(extent, tiles);
}

DESCRIBE(Lathe) {
    BASE(Shape);
    FIELDS(profile, sides);
}

DESCRIBE(Ball) {
    BASE(Shape);
    FIELDS(extent, sides);
}

void Box::addTo(Mesh& mesh) const {
    constexpr Vec3 X{1, 0, 0};
    constexpr Vec3 Y{0, 1, 0};
    constexpr Vec3 Z{0, 0, 1};
    const std::array<std::pair<Vec3, Vec3>, 6> faces{{{X, Y}, {-X, Y}, {Z, Y}, {-Z, Y}, {X, Z}, {X, -Z}}};
    const Vec3 core = glm::max(extent / 2.0f - bevel, 0.0f);
    std::vector<Mesh::Point> points;
    for (const auto& [right, up] : faces) {
        // Up cross right, so the first face, X and Y, looks along -Z, as a Panel does.
        const Vec3 outwards = glm::cross(up, right);
        const Vec2 size(glm::dot(glm::abs(right), extent), glm::dot(glm::abs(up), extent));
        const std::vector<float> columns = gridLines(size.x, bevel);
        points.clear();
        for (const float y : gridLines(size.y, bevel)) {
            for (const float x : columns) {
                const Vec3 flat = outwards * extent / 2.0f + right * x + up * y;
                // The nearest point of a core that is smaller by the bevel on every side. Pushing
                // out from it by the bevel rounds edges and corners: for extent 1 and bevel 0.1,
                // the corner at 0.5 moves in to about 0.458 on each axis.
                const Vec3 inner = glm::clamp(flat, -core, core);
                // Without a bevel, flat and inner coincide and there is no direction to normalize.
                const Vec3 normal = bevel > 0 ? glm::normalize(flat - inner) : outwards;
                const Vec2 uv = Vec2(x, y) / size + 0.5f;
                points.push_back(
                    {inner + normal * bevel + Y * extent / 2.0f, normal, size.x >= size.y ? uv : Vec2(uv.y, uv.x)});
            }
        }
        mesh.addGrid(material, columns.size(), points);
    }
}

void Panel::addTo(Mesh& mesh) const {
    Material flat = material;
    flat.castsShadow = false;
    const Vec2 tile = extent / Vec2(glm::max(tiles, 1));
    const std::vector<float> columns = gridLines(tile.x, 0);
    const std::vector<float> rows = gridLines(tile.y, 0);
    std::vector<Mesh::Point> points;
    // Each tile is a grid of its own, because points on a shared border need both the end of one
    // sprite and the start of the next. With 3 by 2 tiles, number 4 is column 1 of row 1.
    for (int i = 0; i < tiles.x * tiles.y; ++i) {
        const Vec2 middle = (Vec2(i % tiles.x, i / tiles.x) + 0.5f) * tile - extent / 2.0f;
        points.clear();
        for (const float y : rows) {
            for (const float x : columns) {
                points.push_back({Vec3(middle + Vec2(x, y), 0), {0, 0, -1}, Vec2(x, y) / tile + 0.5f});
            }
        }
        mesh.addGrid(flat, columns.size(), points);
    }
}

void Lathe::addTo(Mesh& mesh) const {
    std::vector<Ring> rings;
    for (size_t i = 1; i < profile.size(); ++i) {
        const Vec2 along = glm::normalize(profile[i] - profile[i - 1]);
        // A segment that goes straight up faces away from the axis. Neighbouring profile points
        // must differ, or the segment has no direction.
        const Vec2 normal(along.y, -along.x);
        // The last ring is the end of the segment before. A gentle bend adds both normals on that
        // one ring; a sharp one repeats the place with the new normal, so three points give three
        // rings or four.
        if (!rings.empty() && glm::dot(rings.back().normal, normal) > SMOOTH_BEND_COSINE) {
            rings.back().normal += normal;
        } else {
            rings.push_back({profile[i - 1], normal});
        }
        rings.push_back({profile[i], normal});
    }
    addTurned(mesh, material, rings, sides, Vec3(1));
}

void Ball::addTo(Mesh& mesh) const {
    const int steps = sides / 2 + 1;
    std::vector<Ring> rings;
    for (int i = 0; i <= steps; ++i) {
        const Vec2 normal(std::sin(PI * fraction(i, steps)), -std::cos(PI * fraction(i, steps)));
        // Radius one half, so that extent, passed as the stretch, is the full width.
        rings.push_back({normal / 2.0f, normal});
    }
    addTurned(mesh, material, rings, sides, extent);
}

} // namespace brackwell
