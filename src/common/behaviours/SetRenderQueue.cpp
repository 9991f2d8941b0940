/*
 * Gives a node that has a graphic a sorting group on start, and removes that group again on
 * destruction.
 */
#include "common/behaviours/SetRenderQueue.h"

#include "engine/render/Graphic.h"
#include "engine/render/SortingGroup.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(SetRenderQueue) {
    FIELDS(renderQueue);
}

void SetRenderQueue::start() {
    if (getComponent<Graphic>()) {
        group = &node().addComponent<SortingGroup>();
        // A queue of 3010 gives order 10, and 2990 gives -10.
        group->order = renderQueue - DEFAULT_QUEUE;
    }
}

void SetRenderQueue::onDestroy() {
    if (group) {
        group->destroyComponent();
    }
}

} // namespace brackwell
