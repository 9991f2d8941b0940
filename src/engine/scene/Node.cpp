/*
 * Keeps a tree in which each parent owns its children, and carries changes of place, activity and
 * life through it. A move takes a node out of its old parent's list and adopts it into the new
 * one, which works out its activity again. Destruction first switches the subtree off, then
 * notifies its components, then expires it, and hands it over to be freed later.
 */
#include "engine/scene/Node.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace brackwell {
namespace {

// The item must be in the list, since the entry found is used unchecked.
template <class T>
std::unique_ptr<T> takeOut(std::vector<std::unique_ptr<T>>& list, const T* item) {
    const auto entry = std::ranges::find(list, item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*entry);
    list.erase(entry);
    return taken;
}

// Multiplies the local scales up to the root and leaves rotation out: a scale of 2 under a parent
// of 3 gives 6.
Vec3 worldScaleOf(const Node* node) {
    return node ? node->localScale() * worldScaleOf(node->parent()) : Vec3(1);
}

} // namespace

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node::~Node() = default;

Node* Node::find(std::string_view nodeName) {
    if (name == nodeName) {
        return this;
    }
    for (const auto& childNode : childNodes) {
        if (Node* found = childNode->find(nodeName)) {
            return found;
        }
    }
    return nullptr;
}

// A node counts as beneath itself, so setParent also refuses to move a node under itself.
bool Node::isBeneath(const Node& ancestor) const {
    return this == &ancestor || (parentNode && parentNode->isBeneath(ancestor));
}

Time::AmbientHold* Node::findAmbientHold() const {
    for (const Node* node = this; node; node = node->parentNode) {
        if (node->ambientHold) {
            return node->ambientHold;
        }
    }
    return nullptr;
}

Node& Node::createChild(std::string childName) {
    auto created = std::make_unique<Node>(std::move(childName));
    created->layer = layer;
    return adopt(std::move(created));
}

Node& Node::adopt(std::unique_ptr<Node> tree) {
    Node& adopted = *childNodes.emplace_back(std::move(tree));
    adopted.parentNode = this;
    adopted.layoutSlot.reset();
    adopted.invalidate();
    adopted.requestLayout();
    if (isAlive()) {
        adopted.refreshActivity();
    } else {
        // Destroying it takes it out of this node's children again.
        adopted.destroy();
    }
    return adopted;
}

// Needs a parent. Activity stays as it was until the node is adopted again.
std::unique_ptr<Node> Node::detach() {
    parentNode->requestLayout();
    return takeOut(std::exchange(parentNode, nullptr)->childNodes, this);
}

void Node::setParent(Node& newParent, bool keepWorldPlacement) {
    if (isDestroyed) {
        return;
    }
    if (!parentNode || newParent.isBeneath(*this)) {
        Log::error("Node.setParent: {0} can't be moved under {1}.", name, newParent.name);
        return;
    }
    // Read before the move, since they depend on the old ancestors.
    const Vec3 oldPosition = worldPosition();
    const Vec3 oldAngles = worldEulerAngles();
    const Vec3 oldScale = worldScaleOf(this);
    const Vec2 oldSize = size();
    newParent.adopt(detach());
    if (!keepWorldPlacement) {
        return;
    }
    if (isRect) {
        setSize(oldSize);
    }
    setWorldPosition(oldPosition);
    setWorldEulerAngles(oldAngles);
    // A zero in the inherited scale can't be divided by, so the local scale then stays. Otherwise
    // a world scale of 6 under an inherited 3 becomes a local 2.
    if (const Vec3 inherited = worldScaleOf(&newParent); inherited.x * inherited.y * inherited.z != 0) {
        setLocalScale(oldScale / inherited);
    }
}

void Node::setSiblingIndex(int index) {
    if (parentNode) {
        auto& siblings = parentNode->childNodes;
        std::unique_ptr<Node> self = takeOut(siblings, this);
        // The node is already out, so of four siblings three remain, and an index of 9 is clamped
        // to 3, the end.
        siblings.insert(siblings.begin() + std::clamp(index, 0, parentNode->childCount()), std::move(self));
        parentNode->requestLayout();
    }
}

void Node::destroy() {
    if (std::exchange(isDestroyed, true)) {
        return;
    }
    refreshActivity();
    for (Component* component : getComponentsInChildren<Component>(true)) {
        component->notifyDestroyed();
    }
    // Comes after every onDestroy, in which Refs into the tree must still work.
    expireTree();
    if (parentNode) {
        Scene::freeLater(detach());
    }
}

void Node::expireTree() {
    // Marks nested nodes too, so a later destroy() on one of them returns at once.
    isDestroyed = true;
    expire();
    for (const auto& component : ownComponents) {
        component->isDestroyed = true;
        component->expire();
    }
    for (const auto& childNode : childNodes) {
        childNode->expireTree();
    }
}

void Node::setActive(bool value) {
    if (active != value) {
        active = value;
        if (parentNode) {
            parentNode->requestLayout();
        }
        refreshActivity();
    }
}

// The whole subtree takes its new state before any component hears of it, since each may change the tree again.
void Node::refreshActivity() {
    std::vector<Component*> affected;
    markActivity(parentNode ? parentNode->activeInHierarchy : Scene::isRoot(*this), affected);
    // All are woken before any is enabled. Both calls check the state again, as an earlier handler
    // may have switched a node off.
    for (Component* component : affected) {
        component->wakeIfDue();
    }
    for (Component* component : affected) {
        component->refreshRunning();
    }
}

void Node::markActivity(bool isParentActive, std::vector<Component*>& affected) {
    const bool value = isParentActive && active && !isDestroyed;
    // Nothing below can change either: a child switched off itself stays inactive when its parent
    // is switched on.
    if (value == activeInHierarchy) {
        return;
    }
    activeInHierarchy = value;
    for (const auto& component : ownComponents) {
        affected.push_back(component.get());
    }
    for (const auto& childNode : childNodes) {
        childNode->markActivity(value, affected);
    }
}

Component& Node::addComponent(std::unique_ptr<Component> component) {
    Component& added = *ownComponents.emplace_back(std::move(component));
    added.ownerNode = this;
    if (!isAlive()) {
        // Marks the new component as destroyed as well, so the calls below run neither awake nor
        // onEnable.
        expireTree();
    }
    added.wakeIfDue();
    added.refreshRunning();
    return added;
}

void Node::discard(Component& component) {
    // Not freed on the spot, since a component may get here from one of its own methods through
    // destroyComponent.
    Scene::freeLater(takeOut(ownComponents, &component));
}

} // namespace brackwell
