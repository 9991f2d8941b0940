/*
 * Turns a camera's node and settings into matrices, point conversions and a draw list, and hands
 * itself to Renderer when there is something to draw. The view comes in two kinds: with neither
 * perspective nor an orthographic size, seesCanvas() makes it match the Canvas and ignore the
 * node's placement; otherwise viewToWorld() and halfExtentAt() define it. The projection and the
 * point conversions rest on those two, so they must change together. Constructors and destructors
 * keep a shared registry of cameras, which DrawOrder reads to leave out what cameras claim.
 */
#include "engine/render/Camera.h"

#include "engine/render/Canvas.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace brackwell {
namespace {

// Never freed, since a camera may outlive every other static.
std::vector<Camera*>& registry() {
    static auto& cameras = *new std::vector<Camera*>;
    return cameras;
}

} // namespace

DESCRIBE(Camera) {
    FIELDS(root, layers, perspective, fieldOfView, orthographicSize, nearClip, farClip, clearColor);
}

Camera::Camera() {
    registry().push_back(this);
}

Camera::~Camera() {
    std::erase(registry(), this);
}

const std::vector<Camera*>& Camera::all() {
    return registry();
}

std::uint32_t Camera::layerMask() const {
    // A root without layers takes everything beneath it. With neither, the mask stays 0, which
    // draw() takes as nothing to do.
    std::uint32_t mask = root && layers.empty() ? DrawOrder::ALL_LAYERS : 0;
    for (const int layer : layers) {
        mask |= maskOf(layer);
    }
    return mask;
}

Rect Camera::pixelRect() const {
    if (targetTexture) {
        return Rect::fromCorners(Vec2(0), targetTexture->size());
    }
    const Vec2 screen = Canvas::screenSize();
    return seesCanvas() ? Canvas::screenRect() : Rect::fromCorners(viewport.min() * screen, viewport.max() * screen);
}

Vec2 Camera::halfExtentAt(float distance) const {
    if (seesCanvas()) {
        return Canvas::size() / 2.0F;
    }
    // At least one pixel a side, so that a flattened viewport can't cause a division by zero
    // below.
    const Vec2 pixels = glm::max(pixelRect().size(), 1.0F);
    // In perspective the extent grows with distance: at 30 degrees and distance 100 it is 100 *
    // tan(15), about 26.8. Otherwise distance has no effect.
    const float halfHeight = perspective ? distance * std::tan(glm::radians(fieldOfView) / 2) : orthographicSize;
    return {halfHeight * pixels.x / pixels.y, halfHeight};
}

// The scale of the camera's node has no part in what it sees.
Mat4 Camera::viewToWorld() const {
    Mat4 placement = seesCanvas() ? Mat4(1) : node().worldMatrix();
    // The first three columns are the node's axes. Bringing them to length 1 drops the scale and
    // keeps rotation and position.
    for (int axis = 0; axis < 3; ++axis) {
        placement[axis] = glm::normalize(placement[axis]);
    }
    return placement;
}

Mat4 Camera::worldToClip() const {
    const Vec2 half = halfExtentAt(nearClip);
    // The depth range without perspective starts at -farClip, so nodes behind the camera's plane
    // are drawn too, and nearClip doesn't cut.
    const Mat4 projection = perspective ? glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                        : glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -farClip, farClip);
    return projection * glm::inverse(viewToWorld());
}

Vec3 Camera::worldToScreen(Vec3 worldPoint) const {
    const Vec3 seen = glm::inverse(viewToWorld()) * Vec4(worldPoint, 1);
    // On the window, Canvas does the conversion. With a target texture the same view is stretched
    // over the texture's pixels instead.
    if (seesCanvas() && !targetTexture) {
        return {Canvas::worldToScreen(seen), seen.z};
    }
    const Rect pixels = pixelRect();
    return {pixels.center() + Vec2(seen) / halfExtentAt(seen.z) * pixels.size() / 2.0F, seen.z};
}

Vec3 Camera::screenToWorld(Vec3 screenPoint) const {
    if (seesCanvas() && !targetTexture) {
        return {Canvas::screenToWorld(screenPoint), screenPoint.z};
    }
    const Rect pixels = pixelRect();
    const Vec2 seen = (Vec2(screenPoint) - pixels.center()) / (pixels.size() / 2.0F) * halfExtentAt(screenPoint.z);
    return viewToWorld() * Vec4(seen, screenPoint.z, 1);
}

Vec2 Camera::screenToLocal(Vec2 screenPoint, const Node& plane) const {
    const Vec3 near = plane.worldToLocal(screenToWorld({screenPoint, nearClip}));
    const Vec3 direction = plane.worldToLocal(screenToWorld({screenPoint, farClip})) - near;
    // Solves near.z + t * direction.z = 0 in the plane's space: from z -10 with a direction of 40,
    // t is 0.25. A line parallel to the plane never meets it, so its near point is returned.
    return direction.z == 0 ? near : near - direction * (near.z / direction.z);
}

std::vector<DrawEntry> Camera::drawOrder() const {
    return DrawOrder::of(root ? *root : Scene::root(), layerMask());
}

void Camera::render() {
    if (targetTexture) {
        Renderer::drawCamera(*this);
    }
}

void Camera::draw(Painter& /*painter*/) {
    // A camera with a target texture is passed over in the window's draw order; render() serves it
    // instead.
    if (!targetTexture && layerMask() != 0) {
        Renderer::drawCamera(*this);
    }
}

} // namespace brackwell
