/*
 * Operates on whole nodes: placing them under a parent, switching them and their hit areas on or
 * off, setting layers and animation weights, and measuring how two of them stand to each other.
 * Work on a tree either recurses through the children or collects the components beneath a node,
 * and the two differ in how they treat inactive nodes.
 */
#include "common/scene/SceneObjects.h"

#include "common/math/Geometry.h"
#include "common/math/Numbers.h"
#include "common/scene/TransformExt.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/HitArea.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Schema.h"

#include <algorithm>

namespace brackwell::Common {

void discardCopyWithout(const std::type_info& kind, Node& copy) {
    // The schema's name is the readable one. Without a schema the name comes from the compiler,
    // and its form varies between compilers.
    const Schema* schema = Schema::ofType(kind);
    Log::warning("There is no {0} component on {1}. The created object has been destroyed.",
                 schema ? schema->name : kind.name(), copy.name);
    copy.destroy();
}

void SetParentAndReset(Node& node, Node& parent) {
    node.setParent(parent);
    TransformExt::reset(node);
}

Node* SceneObjectHardFind(std::string_view str) {
    return Scene::root().find(str);
}

void setActive(const std::vector<Ref<Node>>& nodes, bool isActive) {
    for (const Ref<Node>& node : nodes) {
        if (node) {
            node->setActive(isActive);
        }
    }
}

void showOnly(const std::vector<Ref<Node>>& nodes, int index) {
    int place = 0;
    for (const Ref<Node>& node : nodes) {
        // Each entry must be set, as nulls aren't skipped here the way setActive skips them.
        node->setActive(place++ == index);
    }
}

void setLayerRecursively(Node& node, int newLayer) {
    node.layer = newLayer;
    for (const auto& child : node.children()) {
        // An inactive child cuts off its whole branch, so nodes beneath it keep their layer even
        // if they are switched on themselves.
        if (child->isActive()) {
            setLayerRecursively(*child, newLayer);
        }
    }
}

void activateObjectColliders(Node* object, bool enabled) {
    if (!object) {
        Log::warning("ERROR: Common.activateObjectColliders(...) failed because the object is null.");
        return;
    }
    for (HitArea* area : object->getComponentsInChildren<HitArea>(true)) {
        area->setEnabled(enabled);
    }
}

bool hasParameter(const Animator& animator, std::string_view paramName) {
    return animator.hasParameter(paramName);
}

void setLayerWeightByName(const Animator& animator, std::string_view name, float weight) {
    for (Animator* layer : animator.node().getComponentsInChildren<Animator>(true)) {
        // Several animators may share the name, and each of them gets the weight. Without a match
        // nothing happens.
        if (layer->node().name == name) {
            layer->weight = weight;
        }
    }
}

Wait delaySeconds(float seconds) {
    // For example, 0.0164 seconds becomes 16 milliseconds, so 0.016.
    return waitRealSeconds(roundToInt(seconds * 1000) / 1000.0);
}

float autofadeCloseTransform(const Node& first, const Node& second, float min, float max, float minAlpha) {
    // With min 2 and max 10, a distance of 6 gives 0.5. minAlpha is a floor and doesn't rescale
    // the slope: at 0.2 it takes over below a distance of 3.6. The two distances must differ, or
    // this divides by zero.
    const float factor = (glm::distance(first.worldPosition(), second.worldPosition()) - min) / (max - min);
    return factor < minAlpha ? minAlpha : std::min(factor, 1.0f);
}

float dotProductToPosition(const Node& from, Vec3 otherPoint) {
    // The third column of the world matrix is the z axis, and normalizing takes the node's scale
    // out of it.
    return dotProductToPosition(from.worldPosition(), glm::normalize(Vec3(from.worldMatrix()[2])), otherPoint);
}

} // namespace brackwell::Common
