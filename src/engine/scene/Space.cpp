/*
 * Reads and writes a node's position either in world terms or as its anchored x and y with its
 * local z.
 */
#include "engine/scene/Space.h"

#include "engine/scene/Node.h"

namespace brackwell {

Vec3 positionOf(const Node& node, Space space) {
    return space == Space::WORLD ? node.worldPosition() : Vec3(node.anchoredPosition(), node.localPosition().z);
}

void setPosition(Node& node, Vec3 position, Space space) {
    if (space == Space::WORLD) {
        node.setWorldPosition(position);
    } else {
        // Changes the depth alone; setAnchoredPosition then keeps it while replacing x and y.
        node.setLocalPosition({Vec2(node.localPosition()), position.z});
        node.setAnchoredPosition(Vec2(position));
    }
}

} // namespace brackwell
