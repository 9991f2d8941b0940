// Sets one coordinate, angle, scale or edge of a node without touching the others, and answers questions about
// where a node stands among its ancestors and inside other rectangles.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Space.h"

#include <array>

namespace brackwell::TransformExt {

// On a UI rectangle these three set the anchored position, whatever the space.
void set2DPos(Node& node, Vec2 newPos, Space space = Space::LOCAL);
void setX(Node& node, float x, Space space = Space::LOCAL);
void setY(Node& node, float y, Space space = Space::LOCAL);
void setZ(Node& node, float z, Space space = Space::LOCAL);
void setAnchoredX(Node& node, float x);
void setAnchoredY(Node& node, float y);

void setXRotation(Node& node, float rotValue, Space space = Space::LOCAL);
void setYRotation(Node& node, float rotValue, Space space = Space::LOCAL);
void setZRotation(Node& node, float rotValue, Space space = Space::LOCAL);

void set2DScale(Node& node, float value);
void set2DSize(Node& node, float value);

// Distances inwards from the anchors.
void setOffsets(Node& node, float top, float bottom, float left, float right);
void setLeft(Node& node, float left);
void setRight(Node& node, float right);
void setTop(Node& node, float top);
void setBottom(Node& node, float bottom);

// The size delta of a UI rectangle, and the scale of any other node.
void setWidth(Node& node, float value);
void setHeight(Node& node, float value);
void setDepth(Node& node, float value);

// No turn, no shift and a scale of 1, all local.
void reset(Node& node);

Node* getChildByName(Node& parent, std::string_view name);
// Such as /Canvas/Panel/Button.
std::string getPath(const Node& node);

// The product of the local scales from `child` up to, but without, `parent`.
Vec3 localScaleToParent(const Node& child, const Node* parent);
Vec3 getWorldScale(const Node& node);
void setWorldScale(Node& node, Vec3 scale);
Vec3 localToWorldDistance(const Node& node, Vec3 localDistance);
// The plain sum of the local positions from `child` up to, but without, `parent`.
Vec3 localPositionToParent(const Node& child, const Node* parent);

// For the bottom-left, top-left, top-right and bottom-right corner: -1 or 1 on each axis where it lies outside.
using CornerDirections = std::array<IVec2, 4>;
// How many corners of the inner rectangle lie inside the outer one; 0 when either is missing.
int getCornersWithinRect(const Node* innerRect, const Node* outerRect, CornerDirections& hiddenCornerDirection);
bool isFullyWithinRect(const Node* innerRect, const Node* outerRect, CornerDirections& hiddenCornerDirection);
bool isPartiallyWithinRect(const Node* innerRect, const Node* outerRect, CornerDirections& hiddenCornerDirection);

} // namespace brackwell::TransformExt
