/*
 * Moves the node under the scene's root on start, unless it is already there.
 */
#include "common/behaviours/DontDestroyThis.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(DontDestroyThis) {}

void DontDestroyThis::start() {
    if (node().parent() != &Scene::root()) {
        node().setParent(Scene::root(), true);
    }
}

} // namespace brackwell
