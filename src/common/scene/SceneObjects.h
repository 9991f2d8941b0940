// Makes, clears, finds and switches whole scene objects. Short lists are built from one hidden row with
// createItemForLayout, and emptied with destroyLayoutItems.
#pragma once

#include "engine/scene/Component.h"
#include "engine/templates/Templates.h"

#include <typeinfo>

namespace brackwell {
class Animator;
}

namespace brackwell::Common {

// Logs what the copy lacks, and destroys it.
void discardCopyWithout(const std::type_info& kind, Node& copy);

template <class T>
T* componentOfCopy(Node* copy) {
    T* component = copy ? copy->getComponent<T>() : nullptr;
    if (copy && !component) {
        discardCopyWithout(typeid(T), *copy);
    }
    return component;
}

// Copies an object, or builds a template by name, under the parent. Null when the result has no T.
template <class T>
T* instantiateWithComponent(const Node& original, Node& parent) {
    return componentOfCopy<T>(&Templates::clone(original, parent));
}
template <class T>
T* instantiateWithComponent(std::string_view templateName, Node& parent) {
    return componentOfCopy<T>(Templates::instantiate(templateName, parent));
}

// An active copy of the item, after its last sibling.
template <class T>
T* createItemForLayout(const T& templateItem, std::vector<Ref<T>>* items = nullptr) {
    T* item = instantiateWithComponent<T>(templateItem.node(), *templateItem.node().parent());
    if (item) {
        item->setActive(true);
        if (items) {
            items->emplace_back(item);
        }
    }
    return item;
}

template <class T>
void destroyLayoutItems(std::vector<Ref<T>>* items) {
    if (!items) {
        return;
    }
    for (const Ref<T>& item : std::exchange(*items, {})) {
        if (item) {
            item->node().destroy();
        }
    }
}

void SetParentAndReset(Node& node, Node& parent);

// The first node of that name anywhere in the scene, inactive ones included.
Node* SceneObjectHardFind(std::string_view str);

void setActive(const std::vector<Ref<Node>>& nodes, bool isActive);
// Switches one of them on and the rest off. An index that names none switches them all off.
void showOnly(const std::vector<Ref<Node>>& nodes, int index);

// Leaves out whatever is switched off beneath the node.
void setLayerRecursively(Node& node, int newLayer);

// Enables or disables every hit area beneath the node.
void activateObjectColliders(Node* object, bool enabled);

bool hasParameter(const Animator& animator, std::string_view paramName);
// An animation layer is an animator on a node of that name, at or beneath the given one.
void setLayerWeightByName(const Animator& animator, std::string_view name, float weight);

// A wait on the wall clock, in whole milliseconds.
Wait delaySeconds(float seconds);

// 1 from the distance `max` on, falling towards `minAlpha` as the nodes come as close as `min`.
float autofadeCloseTransform(const Node& first, const Node& second, float min, float max, float minAlpha);
// As seen along the node's own z axis.
float dotProductToPosition(const Node& from, Vec3 otherPoint);

} // namespace brackwell::Common
