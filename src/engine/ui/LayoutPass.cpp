/*
 * Settles sizes from the outside in: a node fits itself to its content, arranges its children and
 * visits them, and then its listeners are told. Rounds repeat while the root is marked again, up
 * to a limit.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Measure.h"

namespace brackwell {
namespace {

// A listener may change what was just laid out, as a list does when it adds rows to a window that has grown.
constexpr int MAX_ROUNDS = 4;

// Makes a run() called from a listener return at once instead of nesting.
bool isRunning = false;

bool isUnsized(const Node& node, int axis) {
    return node.sizeDelta()[axis] == 0 && !Measure::isStretched(node, axis);
}

} // namespace

void LayoutPass::run() {
    if (std::exchange(isRunning, true)) {
        return;
    }
    for (int round = 0; round < MAX_ROUNDS && Scene::root().needsLayout; ++round) {
        Scene::guarded([] { visit(Scene::root()); });
    }
    isRunning = false;
}

void LayoutPass::runNow(Node& node) {
    run();
    // run() does not descend into inactive children, so the ancestors are visited first, outermost
    // first, starting from the nearest one that is active.
    if (Node* parent = node.parent(); parent && !node.isActiveInHierarchy()) {
        runNow(*parent);
    }
    visit(node);
}

void LayoutPass::assignSlot(Node& node, const Rect& slot) {
    node.setLayoutSlot(slot);
}

void LayoutPass::visit(Node& node) {
    // A changed size is enough for a visit, even without the mark.
    if (!node.needsLayout && node.size() == node.sizeAtLastLayout) {
        return;
    }
    // Cleared before the work, so that a mark set by a listener is kept for a later visit.
    node.needsLayout = false;
    if (auto* layout = node.getComponent<Layout>(); layout && layout->isEnabled()) {
        if (!node.layoutSlot) {
            const float width = isUnsized(node, 0) ? layout->preferredWidth() : 0;
            // The width goes in first, with the old height kept, because the height below is
            // measured at the node's new width.
            node.setFittedSize({width, node.fittedSize.y});
            node.setFittedSize({width, isUnsized(node, 1) ? layout->preferredHeight(node.size().x) : 0});
        }
        layout->arrange();
    }
    node.sizeAtLastLayout = node.size();

    for (int i = 0; i < node.childCount(); ++i) {
        if (Node& child = node.child(i); child.isActive()) {
            visit(child);
        }
    }
    for (size_t i = 0; i < node.components().size(); ++i) { // NOLINT(modernize-loop-convert): a listener may add one
        Component& component = *node.components()[i];
        if (auto* listener = dynamic_cast<LayoutListener*>(&component); listener && component.isActiveAndEnabled()) {
            Scene::guarded([&] { listener->onLayout(); });
        }
    }
}

} // namespace brackwell
