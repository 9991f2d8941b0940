/*
 * Grows a box in world space, corner by corner, over the graphics of a tree.
 */
#include "common/scene/WorldBounds.h"

#include "engine/render/Graphic.h"

namespace brackwell {

WorldBounds Common::encapsulateChildBounds(const Node& object) {
    // Starting from a zero box would draw the world's origin in. Without graphics the box stays
    // this single point.
    WorldBounds box{object.worldPosition(), object.worldPosition()};
    for (const Graphic* graphic : object.getComponentsInChildren<Graphic>()) {
        const Rect rect = graphic->bounds();
        for (const float x : {rect.x, rect.max().x}) {
            for (const float y : {rect.y, rect.max().y}) {
                // All four corners count, since on a turned node any of them may be the outermost.
                const Vec3 corner = graphic->node().localToWorld({x, y, 0});
                box = {glm::min(box.min, corner), glm::max(box.max, corner)};
            }
        }
    }
    return box;
}

} // namespace brackwell
