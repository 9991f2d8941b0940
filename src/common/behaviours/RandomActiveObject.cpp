/*
 * Draws one index on awake and switches every listed node on or off by comparing it with the pick;
 * an empty list, which has no valid index, is left alone.
 */
#include "common/behaviours/RandomActiveObject.h"

#include "common/random/Random.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(RandomActiveObject) {
    FIELDS(objects);
}

void RandomActiveObject::awake() {
    if (objects.empty()) {
        return;
    }
    const Node* picked = objects[Common::random(0, static_cast<int>(objects.size()) - 1)];
    for (const Ref<Node>& object : objects) {
        object->setActive(object == picked);
    }
}

} // namespace brackwell
