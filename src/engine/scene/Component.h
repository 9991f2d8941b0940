// A behaviour attached to a node. The scene calls its life-cycle operations; a subclass overrides the ones it needs.
// To be usable in templates, a subclass also describes its fields and handlers (see Describe.h).
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "engine/scene/Node.h"

// Lets a class's DESCRIBE block name its private fields and handlers.
#define DESCRIBED                                                                                                      \
    template <class>                                                                                                   \
    friend struct ::brackwell::Description

namespace brackwell {

template <class T>
struct Description;

class Component : public Tracked {
public:
    Node& node() const { return *ownerNode; }

    bool isEnabled() const { return enabled; }
    void setEnabled(bool value);
    // Enabled, on a node that is active in the hierarchy.
    bool isActiveAndEnabled() const { return isRunning; }

    // Shorthands for the node's own.
    bool isActive() const { return node().isActive(); }
    void setActive(bool value) const { node().setActive(value); }
    template <class T>
    T* getComponent() const {
        return node().getComponent<T>();
    }

    // Makes the task end as well when this component's node is switched off.
    Task<> startRoutine(Task<> task);

    // Removes this component alone; node().destroy() removes the whole object.
    void destroyComponent();

protected:
    // Once, when the node first becomes active in the hierarchy: parents before children, with every field set.
    virtual void awake() {}
    virtual void onEnable() {}
    // Once, before the first update.
    virtual void start() {}
    virtual void onDisable() {}
    // Only for a component that was awake. Refs into the tree that is being destroyed still work here.
    virtual void onDestroy() {}

    virtual void onApplicationPause(bool /*isPaused*/) {}
    virtual void onApplicationFocus(bool /*hasFocus*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class Node;
    friend class Scene;

    // A component that overrides neither costs nothing per frame: these take it off the scene's lists.
    virtual void update() { wantsUpdate = false; }
    virtual void lateUpdate() { wantsLateUpdate = false; }

    void wakeIfDue();
    void refreshRunning();
    void notifyDestroyed();

    Node* ownerNode = nullptr;
    bool enabled = true;
    bool isAwake = false;
    bool isRunning = false;
    bool isStarted = false;
    bool isDestroyed = false;
    bool isListed = false;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
};

template <class T>
T* Node::getComponent() const {
    for (const auto& component : ownComponents) {
        if (auto* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

} // namespace brackwell
