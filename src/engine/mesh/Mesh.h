// Triangles in world space, gathered from many shapes and sorted into the few batches in which they can be drawn.
// Every surface is added as a grid of points.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <span>
#include <vector>

namespace brackwell {

// The sprite is painted over the colour, so one drawing of grain or gilding serves wood and leather of any shade.
// A colour that is not opaque lets through what lies behind.
struct Material {
    Color color;
    Sprite sprite;
    // How far it shows its own colour whatever the light, and how strong its highlights are. Both from 0 to 1.
    float glow = 0;
    float shine = 0;
    bool castsShadow = true;
};

// A mesh group has one light probe: the sky and ground light all round it. With that off, only its lamps and beam
// count.
enum class LightProbeUsage { OFF, ON };

class Mesh {
public:
    // In the order of drawing: backdrops come after what hides them, which saves shading those pixels.
    enum class Pass { SOLID, BACKDROP, SEE_THROUGH };

    struct Point {
        Vec3 position;
        Vec3 normal;
        // From 0 to 1 across the sprite.
        Vec2 uv;
    };
    struct Vertex {
        Point point;
        Color color;
        Vec2 glowAndShine;
        float probeLight;
    };
    struct Batch {
        Pass pass;
        Texture* texture;
        std::vector<std::uint32_t> indices;
    };

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    // For the grids that follow.
    LightProbeUsage lightProbeUsage = LightProbeUsage::ON;

    void clear();
    // For the grids that follow. It must not mirror.
    void setPlacement(const Mat4& localToWorld);
    // Seen from its front, the points run from left to right in rows that run from bottom to top.
    void addGrid(const Material& material, size_t columns, std::span<const Point> points);

private:
    Batch& batchFor(const Material& material);

    Mat4 placement{1};
    Mat4 normalPlacement{1};
};

} // namespace brackwell
