// The keys that one animation state has for one node. Positions are shifts from where the template put the node;
// every other value replaces the node's own.
#pragma once

#include "engine/animation/Keys.h"
#include "engine/render/Sprite.h"

namespace brackwell {

class AnimationTrack {
public:
    // Takes the target's present place as the origin of its shifts. Without a target, the track moves `animated`.
    void bind(Node& animated);
    float length() const;

    // Notes the target's present values, which a weight below 1 blends from and restore() puts back.
    void remember();
    void apply(float time, float weight);
    void restore();

private:
    DESCRIBED;

    template <class V>
    struct Property {
        Keys<V> keys;
        V remembered{};
    };

    // Calls visit(property, getter, setter) for each property that has keys.
    template <class Visit>
    void forEachProperty(Visit visit);

    Ref<Node> target;
    Ease ease = Ease::IN_OUT_SINE;
    Property<Vec2> pos, scale, size;
    Property<float> x, y, z, rotation, rotationX, rotationY, alpha;
    Property<Color> color;
    Property<Sprite> sprite;
    Property<bool> active;

    Vec3 origin{0};
    float endTime = 0;
};

} // namespace brackwell
