/*
 * Keeps a component running only while it is awake, enabled, not destroyed and on an active node,
 * and tells it of each change. The other methods change one of these conditions and leave it to
 * refreshRunning to compare the outcome with the current state.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace brackwell {

void Component::setEnabled(bool value) {
    enabled = value;
    refreshRunning();
}

Task<> Component::startRoutine(Task<> task) {
    if (!node().isActiveInHierarchy()) {
        task.cancel();
    } else if (!task.isDone()) {
        adoptRoutine(task.state);
    }
    return task;
}

void Component::destroyComponent() {
    if (isDestroyed) {
        return;
    }
    notifyDestroyed();
    expire();
    node().discard(*this);
}

void Component::wakeIfDue() {
    if (!isAwake && !isDestroyed && node().isActiveInHierarchy()) {
        isAwake = true;
        Scene::guarded([this] { awake(); });
    }
}

void Component::refreshRunning() {
    if (!node().isActiveInHierarchy()) {
        cancelRoutines();
    }
    const bool shouldRun = isAwake && enabled && !isDestroyed && node().isActiveInHierarchy();
    if (shouldRun == isRunning) {
        return;
    }
    // Set before the handler runs, so an onEnable that calls setEnabled(false) gets its onDisable.
    isRunning = shouldRun;
    if (shouldRun) {
        Scene::enlist(*this);
    }
    Scene::guarded([&] { shouldRun ? onEnable() : onDisable(); });
}

void Component::notifyDestroyed() {
    if (std::exchange(isDestroyed, true)) {
        return;
    }
    // The flag is already set, so a running component gets onDisable before onDestroy.
    refreshRunning();
    if (isAwake) {
        Scene::guarded([this] { onDestroy(); });
    }
}

} // namespace brackwell
