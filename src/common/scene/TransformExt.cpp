/*
 * Changes one part of a node's transform by reading the whole vector, replacing one component and
 * writing it back. The public setters are thin calls to a few helpers, which choose between the
 * properties of a UI rectangle and those of a plain node. The questions about ancestors walk up
 * the parents, and those about rectangles compare corners in world space.
 */
#include "common/scene/TransformExt.h"

#include "engine/scene/Scene.h"

namespace brackwell::TransformExt {
namespace {

// The values 0, 1 and 2 serve as indexes into a vector.
enum Axis { X, Y, Z };

// Works on a copy, for Vec2 and Vec3 alike. Z must not be used with a Vec2, which has no third
// component.
template <class Vector>
Vector with(Vector vector, Axis axis, float value) {
    vector[axis] = value;
    return vector;
}

void setCoordinate(Node& node, Axis axis, float value, Space space) {
    // An anchored position has only x and y, so the z of a rectangle is set like that of any other
    // node.
    if (node.hasRect() && axis != Z) {
        node.setAnchoredPosition(with(node.anchoredPosition(), axis, value));
    } else if (space == Space::WORLD) {
        node.setWorldPosition(with(node.worldPosition(), axis, value));
    } else {
        node.setLocalPosition(with(node.localPosition(), axis, value));
    }
}

void setAngle(Node& node, Axis axis, float value, Space space) {
    if (space == Space::WORLD) {
        node.setWorldEulerAngles(with(node.worldEulerAngles(), axis, value));
    } else {
        node.setLocalEulerAngles(with(node.localEulerAngles(), axis, value));
    }
}

void setExtent(Node& node, Axis axis, float value) {
    // A size delta has no depth, so Z sets the scale even on a rectangle.
    if (node.hasRect() && axis != Z) {
        node.setSizeDelta(with(node.sizeDelta(), axis, value));
    } else {
        node.setLocalScale(with(node.localScale(), axis, value));
    }
}

// In whole thousandths of a unit, so that edges which meet count as equal.
std::array<Vec2, 4> worldCorners(const Node& node) {
    const Vec2 low = node.rect().min();
    const Vec2 high = node.rect().max();
    // The order matters: getCornersWithinRect takes 0 and 2 as the lowest and highest corner, and
    // callers read the directions by the same indexes.
    std::array corners{low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)};
    for (Vec2& corner : corners) {
        // Heights of 2.0001 and 2.0004 both become 2000.
        corner = glm::floor(Vec2(node.localToWorld({corner, 0})) * 1000.0f);
    }
    return corners;
}

} // namespace

void set2DPos(Node& node, Vec2 newPos, Space space) {
    setX(node, newPos.x, space);
    setY(node, newPos.y, space);
}

void setX(Node& node, float x, Space space) {
    setCoordinate(node, X, x, space);
}

void setY(Node& node, float y, Space space) {
    setCoordinate(node, Y, y, space);
}

void setZ(Node& node, float z, Space space) {
    setCoordinate(node, Z, z, space);
}

void setAnchoredX(Node& node, float x) {
    node.setAnchoredPosition(with(node.anchoredPosition(), X, x));
}

void setAnchoredY(Node& node, float y) {
    node.setAnchoredPosition(with(node.anchoredPosition(), Y, y));
}

void setXRotation(Node& node, float rotValue, Space space) {
    setAngle(node, X, rotValue, space);
}

void setYRotation(Node& node, float rotValue, Space space) {
    setAngle(node, Y, rotValue, space);
}

void setZRotation(Node& node, float rotValue, Space space) {
    setAngle(node, Z, rotValue, space);
}

void set2DScale(Node& node, float value) {
    node.setLocalScale({value, value, node.localScale().z});
}

void set2DSize(Node& node, float value) {
    node.setSizeDelta(Vec2(value));
}

void setOffsets(Node& node, float top, float bottom, float left, float right) {
    // The upper right offset counts rightwards and upwards, so a distance inwards is negative
    // there. Top 10, bottom 20, left 5 and right 15 give {5, 20} and {-15, -10}.
    node.setOffsets({left, bottom}, {-right, -top});
}

void setLeft(Node& node, float left) {
    // Both corners are written together, so the one that stays is passed back as it was.
    node.setOffsets(with(node.offsetMin(), X, left), node.offsetMax());
}

void setRight(Node& node, float right) {
    node.setOffsets(node.offsetMin(), with(node.offsetMax(), X, -right));
}

void setTop(Node& node, float top) {
    node.setOffsets(node.offsetMin(), with(node.offsetMax(), Y, -top));
}

void setBottom(Node& node, float bottom) {
    node.setOffsets(with(node.offsetMin(), Y, bottom), node.offsetMax());
}

void setWidth(Node& node, float value) {
    setExtent(node, X, value);
}

void setHeight(Node& node, float value) {
    setExtent(node, Y, value);
}

void setDepth(Node& node, float value) {
    setExtent(node, Z, value);
}

void reset(Node& node) {
    node.setLocalEulerAngles(Vec3(0));
    node.setLocalPosition(Vec3(0));
    node.setLocalScale(Vec3(1));
}

Node* getChildByName(Node& parent, std::string_view name) {
    return parent.find(name);
}

std::string getPath(const Node& node) {
    const Node* parent = node.parent();
    // The scene's root is left out of the path. It is asked for only once a scene is known to be
    // open.
    const bool isTopLevel = !parent || (Scene::isOpen() && parent == &Scene::root());
    return (isTopLevel ? "" : getPath(*parent)) + "/" + node.name;
}

Vec3 localScaleToParent(const Node& child, const Node* parent) {
    Vec3 scale(1);
    // If `parent` is null or no ancestor of the child, the walk goes on to the top of the tree.
    for (const Node* node = &child; node && node != parent; node = node->parent()) {
        scale *= node->localScale();
    }
    return scale;
}

Vec3 getWorldScale(const Node& node) {
    return localScaleToParent(node, nullptr);
}

void setWorldScale(Node& node, Vec3 scale) {
    // Undoes what the ancestors contribute: for a world scale of 3 under a parent of 2, the local
    // scale is 1.5. No axis of the parent's scale may be 0.
    node.setLocalScale(node.parent() ? scale / getWorldScale(*node.parent()) : scale);
}

Vec3 localToWorldDistance(const Node& node, Vec3 localDistance) {
    return localDistance * getWorldScale(node);
}

Vec3 localPositionToParent(const Node& child, const Node* parent) {
    Vec3 position(0);
    for (const Node* node = &child; node && node != parent; node = node->parent()) {
        // Scales and turns on the way are ignored. A child at 10 in a node at 5 with a scale of 2
        // gives 15, not 25.
        position += node->localPosition();
    }
    return position;
}

int getCornersWithinRect(const Node* innerRect, const Node* outerRect, CornerDirections& hiddenCornerDirection) {
    // Cleared before the null test, so the caller never reads old directions. All zeros may
    // therefore also mean a missing rectangle, and only the count tells.
    hiddenCornerDirection.fill(IVec2(0));
    if (!innerRect || !outerRect) {
        return 0;
    }
    const auto inner = worldCorners(*innerRect);
    const auto outer = worldCorners(*outerRect);
    int count = 0;
    for (size_t i = 0; i < inner.size(); ++i) {
        // Each comparison gives 0 or 1 per axis, and their difference is the direction. Against an
        // outer rectangle from {0, 0} to {4000, 3000}, the corner {-500, 1000} gives {-1, 0}. A
        // corner exactly on an edge counts as inside.
        hiddenCornerDirection[i] =
            IVec2(glm::greaterThan(inner[i], outer[2])) - IVec2(glm::lessThan(inner[i], outer[0]));
        count += hiddenCornerDirection[i] == IVec2(0) ? 1 : 0;
    }
    return count;
}

bool isFullyWithinRect(const Node* innerRect, const Node* outerRect, CornerDirections& hiddenCornerDirection) {
    return getCornersWithinRect(innerRect, outerRect, hiddenCornerDirection) == 4;
}

bool isPartiallyWithinRect(const Node* innerRect, const Node* outerRect, CornerDirections& hiddenCornerDirection) {
    // Also true when the whole rectangle lies inside.
    return getCornersWithinRect(innerRect, outerRect, hiddenCornerDirection) > 0;
}

} // namespace brackwell::TransformExt
