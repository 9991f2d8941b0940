// Gathers triangles and draws them in few calls. A shape joins an earlier batch of the same brush whenever nothing
// drawn since then overlaps it, so sprites and text may alternate freely while every shader stays trivial.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Brush.h"
#include "engine/render/gl/GlObject.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace brackwell {

class Batcher {
public:
    struct Vertex {
        Vec4 clipPosition;
        Vec2 uv;
        // Premultiplied, so no alpha at all means that the colour is added.
        std::array<std::uint8_t, 4> color;
    };

    // A convex polygon.
    void add(Brush brush, std::span<const Vertex> corners);
    // The polygons since the last call move as one, which keeps the search for overlaps short.
    void endShape();
    // Draws everything gathered into the bound framebuffer.
    void flush();

    // For calls that others have made.
    void countDrawCalls(int count) { drawCalls += count; }
    // The number of draw calls since it was last asked.
    int takeDrawCalls();

private:
    struct Batch {
        Brush brush;
        std::vector<Vertex> vertices;
        std::vector<Rect> shapes;
    };

    Batch& batchFor(const Brush& brush, const Rect& bounds);
    void bindVertexArray();
    void useBrush(const Brush& brush);

    Brush shapeBrush;
    std::vector<Vertex> shapeVertices;
    Vec2 shapeMin{0};
    Vec2 shapeMax{0};

    // Those past `batchCount` are kept for their memory.
    std::vector<Batch> batches;
    size_t batchCount = 0;
    std::vector<Vertex> upload;
    int drawCalls = 0;

    GlObject vertexArray;
    GlObject vertexBuffer;
    std::array<GlObject, 3> programs;
};

} // namespace brackwell
