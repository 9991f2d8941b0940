/*
 * Reads, blends and writes those values of a node that the track has keys for. forEachProperty()
 * pairs each such property with a getter and a setter, and the other methods are passes over these
 * pairs. bind() has to come first, since it settles the target and the origin of the shifts.
 * remember() must come before restore() and before apply() with a weight other than 1, as both use
 * what it noted.
 */
#include "engine/animation/AnimationTrack.h"

#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/scene/Space.h"
#include "engine/templates/Describe.h"

#include <algorithm>

namespace brackwell {
namespace {

// Turns a missing component into an error that names the node, so that callers can use the
// reference unchecked.
template <class T>
T& required(const Node& node) {
    T* component = node.getComponent<T>();
    if (!component) {
        throw TemplateError("An animation has keys for a picture that " + node.name + " does not have.");
    }
    return *component;
}

// A CanvasGroup goes before the node's own Graphic. setAlphaOf() must choose in the same way, or
// restoring would write one component's alpha into the other.
float alphaOf(const Node& node) {
    const auto* group = node.getComponent<CanvasGroup>();
    return group ? group->alpha : required<Graphic>(node).color.a;
}

void setAlphaOf(const Node& node, float alpha) {
    auto* group = node.getComponent<CanvasGroup>();
    (group ? group->alpha : required<Graphic>(node).color.a) = std::clamp(alpha, 0.0f, 1.0f);
}

} // namespace

#define TRACK_PROPERTY(name) FIELD_AS(#name, name.keys);

DESCRIBE(AnimationTrack) {
    FIELDS(target, ease);
    FOR_EACH(TRACK_PROPERTY, pos, x, y, z, scale, size, rotation, rotationX, rotationY, color, alpha, sprite, active)
}

template <class Visit>
void AnimationTrack::forEachProperty(Visit visit) {
    if (!target) {
        return;
    }
    Node& node = *target;
    // A property without keys is passed over, so the track leaves it to other code, and required()
    // isn't asked for a picture that the track doesn't animate.
    const auto offer = [&](auto& property, auto get, auto set) {
        if (!property.keys.empty()) {
            visit(property, get, set);
        }
    };
    const auto shift = [&] { return node.anchoredPosition() - Vec2(origin); };
    const auto setShift = [&](Vec2 value) { node.setAnchoredPosition(Vec2(origin) + value); };
    const auto offerAngle = [&](Property<float>& property, int axis) {
        // The other two angles are read back and kept, so that keys for single axes can be
        // combined.
        const auto set = [&](float value) {
            Vec3 angles = node.localEulerAngles();
            angles[axis] = value;
            node.setLocalEulerAngles(angles);
        };
        offer(property, [&] { return node.localEulerAngles()[axis]; }, set);
    };

    offer(pos, shift, setShift);
    // Keeps the y of the moment, so x and y keys can run side by side. Coming after pos, they
    // override its half when a track has both.
    offer(x, [&] { return shift().x; }, [&](float value) { setShift({value, shift().y}); });
    offer(y, [&] { return shift().y; }, [&](float value) { setShift({shift().x, value}); });
    offer(
        z, [&] { return node.localPosition().z - origin.z; },
        [&](float value) { node.setLocalPosition({Vec2(node.localPosition()), origin.z + value}); });
    offer(
        scale, [&] { return Vec2(node.localScale()); },
        [&](Vec2 value) { node.setLocalScale({value, node.localScale().z}); });
    offer(size, [&] { return node.sizeDelta(); }, [&](Vec2 value) { node.setSizeDelta(value); });
    offerAngle(rotationX, 0);
    offerAngle(rotationY, 1);
    offerAngle(rotation, 2);
    offer(
        color, [&] { return required<Graphic>(node).color; },
        [&](Color value) { required<Graphic>(node).color = value; });
    // Comes after color, whose setter writes an alpha too, so that the alpha keys win on the same
    // Graphic.
    offer(alpha, [&] { return alphaOf(node); }, [&](float value) { setAlphaOf(node, value); });
    offer(
        sprite, [&] { return required<Image>(node).sprite; },
        [&](const Sprite& value) { required<Image>(node).sprite = value; });
    // Last, since switching a node off may end the animation.
    offer(active, [&] { return node.isActive(); }, [&](bool value) { node.setActive(value); });
}

void AnimationTrack::bind(Node& animated) {
    if (!target) {
        target = &animated;
    }
    origin = positionOf(*target);
    forEachProperty([&](auto& property, auto, auto) { endTime = std::max(endTime, property.keys.endTime()); });
    // Alpha keys need a component to act on; without this, alphaOf() would throw for a node that
    // has neither.
    if (!alpha.keys.empty() && !target->getComponent<CanvasGroup>() && !target->getComponent<Graphic>()) {
        target->addComponent<CanvasGroup>();
    }
}

float AnimationTrack::length() const {
    return endTime;
}

void AnimationTrack::remember() {
    forEachProperty([](auto& property, auto get, auto) { property.remembered = get(); });
}

void AnimationTrack::apply(float time, float weight) {
    forEachProperty([&]<class V>(Property<V>& property, auto, auto set) {
        // A switch or a picture is left alone until its first key.
        if (Keys<V>::IS_BLENDED || time >= property.keys.list.front().time) {
            const V value = property.keys.at(time, ease);
            set(weight == 1 ? value : Keys<V>::blend(property.remembered, value, weight));
        }
    });
}

// Keeps the order of apply(), so that here too the node is switched on or off only after its other
// values are back.
void AnimationTrack::restore() {
    forEachProperty([](auto& property, auto, auto set) { set(property.remembered); });
}

} // namespace brackwell
