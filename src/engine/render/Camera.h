// A view of part of the scene, looking along its node's z axis. What it draws is no longer part of the screen: it goes
// into the target texture, or else into the viewport, at the camera's own place in the draw order. A camera with
// neither root nor layers draws nothing, and stands for the screen's own view in conversions.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/DrawOrder.h"

namespace brackwell {

class RenderTexture;

class Camera : public DrawComponent {
public:
    // The subtree that it draws, the layers that it draws, or both. The camera must not lie beneath its root.
    Ref<Node> root;
    std::vector<int> layers;

    bool perspective = false;
    // Vertical, in degrees.
    float fieldOfView = 30;
    // Half the height that is seen without perspective. At 0 it sees exactly the canvas, wherever its node is.
    float orthographicSize = 0;
    float nearClip = 1;
    float farClip = 10000;

    // In fractions of the window.
    Rect viewport{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> targetTexture;
    Color clearColor = Color::clear();

    Camera();
    ~Camera() override;

    // Every camera that exists, whether or not it is on.
    static const std::vector<Camera*>& all();
    static std::uint32_t maskOf(int layer) { return 1U << (static_cast<unsigned>(layer) % 32); }
    std::uint32_t layerMask() const;

    // The pixels that it draws into, of the window or of its texture. "Screen" below means those pixels.
    Rect pixelRect() const;
    Mat4 worldToClip() const;
    // The z of a screen point is its distance in front of the camera.
    Vec3 worldToScreen(Vec3 worldPoint) const;
    Vec3 screenToWorld(Vec3 screenPoint) const;
    // Where the line of sight through a screen point meets the plane of a node, in that node's space.
    Vec2 screenToLocal(Vec2 screenPoint, const Node& plane) const;

    std::vector<DrawEntry> drawOrder() const;
    // Draws into the target texture at once, whether or not the camera is on.
    void render();
    void draw(Painter& painter) override;

private:
    bool seesCanvas() const { return !perspective && orthographicSize <= 0; }
    // Half the width and height of what is seen at that distance.
    Vec2 halfExtentAt(float distance) const;
    Mat4 viewToWorld() const;
};

} // namespace brackwell
