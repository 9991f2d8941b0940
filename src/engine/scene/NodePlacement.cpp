// A node's transform and UI rectangle. Both are worked out when first read after a change.
#include "engine/scene/Node.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>
#include <glm/matrix.hpp>

#include <cmath>

namespace brackwell {
namespace {

// Gives an exact identity for zero angles, so worldEulerAngles and setWorldEulerAngles can test
// for an unturned parent with ==.
Mat4 rotationOf(Vec3 degrees) {
    if (degrees == Vec3(0)) {
        return Mat4(1);
    }
    const Vec3 radians = glm::radians(degrees);
    return glm::eulerAngleYXZ(radians.y, radians.x, radians.z);
}

// Undoes rotationOf for a matrix without scale. The x angle comes back between -90 and 90, so an x
// of 100 returns as 80 with y and z each turned by 180.
Vec3 anglesOf(const Mat4& rotation) {
    Vec3 radians;
    glm::extractEulerAngleYXZ(rotation, radians.y, radians.x, radians.z);
    return glm::degrees(radians);
}

// Multiplies from the topmost ancestor down and leaves scale out, so that the result stays a pure
// rotation and its transpose is its inverse.
Mat4 worldRotationOf(const Node* node) {
    return node ? worldRotationOf(node->parent()) * rotationOf(node->localEulerAngles()) : Mat4(1);
}

} // namespace

template <class Value>
void Node::place(Value& member, Value value) {
    if (member != value) {
        member = value;
        invalidate();
    }
}

// For members that affect measured sizes. An equal value requests no layout.
template <class Value>
void Node::reshape(Value& member, Value value) {
    if (member != value) {
        place(member, value);
        requestLayout();
    }
}

// A fresh node always has fresh ancestors, so beneath a stale one there is nothing left to mark.
void Node::invalidate() {
    if (!std::exchange(isStale, true)) {
        for (const auto& childNode : childNodes) {
            childNode->invalidate();
        }
    }
}

// Reading the parent's rectangle or matrix resolves the parent first, which keeps a fresh node's
// ancestors fresh.
void Node::resolve() const {
    if (!isStale) {
        return;
    }
    isStale = false;
    if (isRect) {
        // A layout slot overrides the anchors. Otherwise, in a parent 200 wide, anchors from 0 to
        // 1 with an extraSize of -20 give 180, which a pivot of 0.5 spreads from -90 to 90.
        const Vec2 extent = layoutSlot ? layoutSlot->size() : anchorSpan() + extraSize + fittedSize;
        cachedRect = {-extent.x * pivotPoint.x, -extent.y * pivotPoint.y, extent.x, extent.y};
    } else {
        cachedRect = {};
    }
    Mat4 local = rotationOf(angles);
    for (int axis = 0; axis < 3; ++axis) {
        // Scaling the columns applies the scale before the rotation, along the node's own axes.
        local[axis] *= scale[axis];
    }
    local[3] = Vec4(localPosition(), 1);
    cachedWorld = parentNode ? parentNode->worldMatrix() * local : local;
}

Vec2 Node::anchorPoint() const {
    if (!isRect || !parentNode) {
        return Vec2(0);
    }
    const Rect& outer = parentNode->rect();
    if (layoutSlot) {
        // With y up, the slot hangs from the parent's top edge. If that corner is (-100, 50), a
        // slot of 80 by 30 at (0, -30) with a centred pivot gives (-60, 35).
        return Vec2(outer.x, outer.max().y) + layoutSlot->min() + layoutSlot->size() * pivotPoint;
    }
    return outer.min() + outer.size() * glm::mix(anchorLow, anchorHigh, pivotPoint);
}

Vec2 Node::anchorSpan() const {
    return parentNode ? parentNode->size() * (anchorHigh - anchorLow) : Vec2(0);
}

Vec3 Node::localPosition() const {
    return offset + Vec3(anchorPoint(), 0);
}

void Node::setLocalPosition(Vec3 value) {
    // Stores the distance from the anchor point, so a later change of the parent's rectangle
    // carries the node along.
    place(offset, value - Vec3(anchorPoint(), 0));
}

void Node::setLocalEulerAngles(Vec3 value) {
    place(angles, value);
}

void Node::setLocalScale(Vec3 value) {
    place(scale, value);
}

void Node::setWorldPosition(Vec3 value) {
    setLocalPosition(parentNode ? parentNode->worldToLocal(value) : value);
}

Vec3 Node::worldEulerAngles() const {
    // Under an unturned parent the angles are returned as they were set, without being normalised
    // by a trip through a matrix.
    return worldRotationOf(parentNode) == Mat4(1) ? angles : anglesOf(worldRotationOf(this));
}

void Node::setWorldEulerAngles(Vec3 value) {
    const Mat4 inherited = worldRotationOf(parentNode);
    setLocalEulerAngles(inherited == Mat4(1) ? value : anglesOf(glm::transpose(inherited) * rotationOf(value)));
}

const Mat4& Node::worldMatrix() const {
    resolve();
    return cachedWorld;
}

// A node scaled to nothing has no space of its own: every point is then at its origin.
Vec3 Node::worldToLocal(Vec3 point) const {
    const Vec3 local(glm::inverse(worldMatrix()) * Vec4(point, 1));
    // A zero scale leaves infinities or NaN in the inverse, and one such coordinate is enough to
    // make the sum non-finite.
    return std::isfinite(local.x + local.y + local.z) ? local : Vec3(0);
}

const Rect& Node::rect() const {
    resolve();
    return cachedRect;
}

Rect Node::worldRect() const {
    const Vec2 low = rect().min();
    const Vec2 high = rect().max();
    Vec2 min(localToWorld({low, 0}));
    Vec2 max = min;
    // Once the node is turned, any corner may be the outermost: a square of side 100 turned by 45
    // degrees needs a box about 141 wide.
    for (const Vec2 corner : {Vec2(low.x, high.y), high, Vec2(high.x, low.y)}) {
        const Vec2 world(localToWorld({corner, 0}));
        min = glm::min(min, world);
        max = glm::max(max, world);
    }
    return Rect::fromCorners(min, max);
}

void Node::setAnchors(Vec2 min, Vec2 max) {
    place(isRect, true);
    reshape(anchorLow, min);
    reshape(anchorHigh, max);
}

void Node::setPivot(Vec2 value) {
    place(isRect, true);
    place(pivotPoint, value);
}

void Node::setAnchoredPosition(Vec2 value) {
    place(offset, Vec3(value, offset.z));
}

void Node::setSizeDelta(Vec2 value) {
    place(isRect, true);
    reshape(extraSize, value);
}

void Node::setSize(Vec2 value) {
    // Only the difference from the span is kept: a size of 150 across a span of 200 stores -50,
    // and becomes 250 if the span grows to 300.
    setSizeDelta(value - anchorSpan());
}

void Node::setOffsets(Vec2 min, Vec2 max) {
    // The size must be set first, since the position is worked out from extraSize. Offsets of 10
    // and -10 give -20, then 10 + -20 * 0.5 = 0.
    setSizeDelta(max - min);
    setAnchoredPosition(min + extraSize * pivotPoint);
}

// The layout slot and fitted size are not taken over, as they are results of layout.
void Node::copyPlacement(const Node& other) {
    offset = other.offset;
    angles = other.angles;
    scale = other.scale;
    isRect = other.isRect;
    anchorLow = other.anchorLow;
    anchorHigh = other.anchorHigh;
    pivotPoint = other.pivotPoint;
    extraSize = other.extraSize;
    growWeight = other.growWeight;
    invalidate();
    requestLayout();
}

void Node::setGrow(float value) {
    reshape(growWeight, value);
}

void Node::requestLayout() {
    // An inactive node is marked itself, but the walk ends there and its ancestors are not marked
    // on its account.
    for (Node* node = this; node; node = node->active ? node->parentNode : nullptr) {
        node->needsLayout = true;
    }
}

// Uses place, not reshape, so that storing a layout result does not request another layout.
// Clearing the slot brings the anchors back into force, but the node keeps its rectangle.
void Node::setLayoutSlot(std::optional<Rect> value) {
    place(isRect, isRect || value.has_value());
    place(layoutSlot, value);
}

void Node::setFittedSize(Vec2 value) {
    place(isRect, true);
    place(fittedSize, value);
}

} // namespace brackwell
