// One object of the scene tree. It owns its children and its components, and has a 3D transform (y up, z away from
// the viewer) and optionally a UI rectangle, which hangs on its parent's rectangle by anchors.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

class Component;
namespace Time {
class AmbientHold;
}

class Node final : public Tracked {
public:
    std::string name;
    // The render layer, 0 to 31, by which cameras choose what they draw.
    int layer = 0;

    explicit Node(std::string nodeName);
    ~Node() override;

    // --- Tree

    Node* parent() const { return parentNode; }
    // Not to be iterated while the children may be created, moved or destroyed.
    const std::vector<std::unique_ptr<Node>>& children() const { return childNodes; }
    int childCount() const { return static_cast<int>(childNodes.size()); }
    Node& child(int index) const { return *childNodes.at(static_cast<size_t>(index)); }
    // The first node of that name, depth first, starting with this one and including inactive ones.
    Node* find(std::string_view nodeName);
    // True for the node itself too.
    bool isBeneath(const Node& ancestor) const;

    // The hold over this subtree's ambient motion, which its owner clears before it goes.
    void setAmbientHold(Time::AmbientHold* hold) { ambientHold = hold; }
    // The nearest, starting with this node.
    Time::AmbientHold* findAmbientHold() const;

    Node& createChild(std::string childName);
    // Takes in a tree that was built on its own; its components wake now.
    Node& adopt(std::unique_ptr<Node> tree);
    // Becomes the last child of `newParent`, keeping either its local placement or its place, turn and size on screen.
    void setParent(Node& newParent, bool keepWorldPlacement = false);
    void setSiblingIndex(int index);

    // Takes the node and all beneath it out of the scene at once. The memory is freed at the end of the frame, so
    // a handler may destroy its own screen and run on to its end.
    void destroy();

    bool isActive() const { return active; }
    bool isActiveInHierarchy() const { return activeInHierarchy; }
    void setActive(bool value);

    // --- Components

    const std::vector<std::unique_ptr<Component>>& components() const { return ownComponents; }
    Component& addComponent(std::unique_ptr<Component> component);
    template <class T>
    T& addComponent() {
        return static_cast<T&>(addComponent(std::make_unique<T>()));
    }
    // T may be any base or interface of the component.
    template <class T>
    T* getComponent() const;
    // On this node or its nearest ancestor that has one.
    template <class T>
    T* getComponentInParent() const;
    // On this node and beneath it, in tree order.
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;

    // --- Transform

    Vec3 localPosition() const;
    void setLocalPosition(Vec3 value);
    // Degrees, applied about z, then x, then y. A positive z turns anticlockwise.
    Vec3 localEulerAngles() const { return angles; }
    void setLocalEulerAngles(Vec3 value);
    Vec3 localScale() const { return scale; }
    void setLocalScale(Vec3 value);

    Vec3 worldPosition() const { return Vec3(worldMatrix()[3]); }
    void setWorldPosition(Vec3 value);
    Vec3 worldEulerAngles() const;
    void setWorldEulerAngles(Vec3 value);
    const Mat4& worldMatrix() const;
    Vec3 localToWorld(Vec3 point) const { return Vec3(worldMatrix() * Vec4(point, 1)); }
    Vec3 worldToLocal(Vec3 point) const;

    // --- UI rectangle. Setting the anchors, pivot, size or offsets gives the node one.

    bool hasRect() const { return isRect; }
    // In the node's own space, whose origin is the pivot. Empty without a rectangle.
    const Rect& rect() const;
    Vec2 size() const { return rect().size(); }
    // The upright box round the rectangle, in world space.
    Rect worldRect() const;

    Vec2 anchorMin() const { return anchorLow; }
    Vec2 anchorMax() const { return anchorHigh; }
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivotPoint; }
    void setPivot(Vec2 value);
    // The pivot's position relative to the anchors; without a rectangle, the local x and y.
    Vec2 anchoredPosition() const { return Vec2(offset); }
    void setAnchoredPosition(Vec2 value);
    // The size beyond the span of the anchors.
    Vec2 sizeDelta() const { return extraSize; }
    void setSizeDelta(Vec2 value);
    // The actual size, whatever the anchors.
    void setSize(Vec2 value);
    // The bottom-left and top-right corners, relative to the lower and upper anchors.
    Vec2 offsetMin() const { return anchoredPosition() - extraSize * pivotPoint; }
    Vec2 offsetMax() const { return offsetMin() + extraSize; }
    void setOffsets(Vec2 min, Vec2 max);

    // The transform and rectangle of another node.
    void copyPlacement(const Node& other);

    // --- Layout. What a row, column or grid decides lies over the node's own size and anchors, which stay as set.

    // The node's share of the spare room in a row or column.
    float grow() const { return growWeight; }
    void setGrow(float value);
    // Call when what the node measures has changed. The tree, sizes and anchors report their own changes.
    void requestLayout();

private:
    friend class Component;
    friend class LayoutPass;
    friend class Scene;

    std::unique_ptr<Node> detach();
    void discard(Component& component);
    void refreshActivity();
    void markActivity(bool isParentActive, std::vector<Component*>& affected);
    void expireTree();

    template <class Value>
    void place(Value& member, Value value);
    template <class Value>
    void reshape(Value& member, Value value);
    void setLayoutSlot(std::optional<Rect> value);
    void setFittedSize(Vec2 value);
    void invalidate();
    void resolve() const;
    Vec2 anchorPoint() const;
    Vec2 anchorSpan() const;

    Node* parentNode = nullptr;
    Time::AmbientHold* ambientHold = nullptr;
    std::vector<std::unique_ptr<Node>> childNodes;
    std::vector<std::unique_ptr<Component>> ownComponents;
    bool active = true;
    bool activeInHierarchy = false;
    bool isDestroyed = false;

    Vec3 offset{0};
    Vec3 angles{0};
    Vec3 scale{1};
    bool isRect = false;
    Vec2 anchorLow{0.5f};
    Vec2 anchorHigh{0.5f};
    Vec2 pivotPoint{0.5f};
    Vec2 extraSize{0};

    float growWeight = 0;
    // Relative to the top-left corner of the parent's rectangle.
    std::optional<Rect> layoutSlot;
    Vec2 fittedSize{0};
    Vec2 sizeAtLastLayout{0};
    bool needsLayout = true;

    mutable bool isStale = true;
    mutable Rect cachedRect;
    mutable Mat4 cachedWorld{1};
};

template <class T>
T* Node::getComponentInParent() const {
    for (const Node* node = this; node; node = node->parentNode) {
        if (T* found = node->getComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    auto visit = [&](const Node& node, auto& self) -> void {
        for (const auto& component : node.ownComponents) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
        for (const auto& childNode : node.childNodes) {
            if (includeInactive || childNode->active) {
                self(*childNode, self);
            }
        }
    };
    visit(*this, visit);
    return found;
}

template <class T>
T* Node::getComponentInChildren(bool includeInactive) const {
    const auto found = getComponentsInChildren<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

} // namespace brackwell

// The component queries above need the whole of Component.
#include "engine/scene/Component.h"
