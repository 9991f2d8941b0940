// What a graphic draws with. Positions are in the local space of the graphic's node; the painter applies the
// camera, the alpha of the groups above and the masks.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Brush.h"

#include <limits>
#include <optional>
#include <span>

namespace brackwell {

class Batcher;
class Sprite;

class Painter {
public:
    struct Corner {
        Vec3 position{0};
        Vec2 uv{0};
        Color color;
    };

    static constexpr size_t MAX_CORNERS = 8;

    // `viewportSize` is in pixels.
    Painter(Batcher& batcher, const Mat4& worldToClip, Vec2 viewportSize);

    // `area` is in texture coordinates.
    void drawRect(const Brush& brush, const Rect& rect, const Rect& area, Color color);
    // An empty sprite gives a plain rectangle. The angle is in degrees, anticlockwise.
    void drawSprite(const Sprite& sprite, Vec3 center, Vec2 size, float angle, Color color,
                    Blend blend = Blend::NORMAL);
    // Convex, with at most MAX_CORNERS corners.
    void drawPolygon(const Brush& brush, std::span<const Corner> corners);

    // Covers the whole viewport, wherever the graphic is.
    void fillViewport(Texture& texture);

    // From here on the positions of this graphic are in world space, as those of particles that trail behind.
    void useWorldSpace() { localToClipMatrix = worldToClipMatrix; }

    // For small shapes of many sizes, as particles are: they then share a draw call, and nobody sees their grain.
    void useFullSizeTextures() { leastDensity = 0; }

    // Whether any of the rectangle can show.
    bool isVisible(const Rect& rect) const;
    bool isFacingAway() const;
    // Where a local point falls, in pixels from the viewport's bottom-left corner.
    Vec2 toPixels(Vec2 point) const;

    // For a graphic that makes GL calls of its own: draws all that came before it, and gives its matrices.
    void flush();
    const Mat4& worldToClip() const { return worldToClipMatrix; }
    Vec2 pixelSize() const { return viewportSize; }
    void countDrawCalls(int count);
    float alpha() const { return groupTint.a; }

    // For the renderer, before each graphic. The mask is in world space.
    void begin(const Mat4& localToWorld, Color tint, const std::optional<Rect>& mask);

private:
    Batcher& batcher;
    Mat4 worldToClipMatrix;
    Mat4 localToClipMatrix;
    Vec2 viewportSize;
    Color groupTint;
    // In texels to a pixel. A graphic never goes back to a smaller texture, which would break up its batch.
    float leastDensity = std::numeric_limits<float>::max();
    // What the masks leave of the viewport, which runs from -1 to 1.
    Vec2 clipMin{-1};
    Vec2 clipMax{1};
};

} // namespace brackwell
