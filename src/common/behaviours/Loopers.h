// Components that swing one property of their node to and fro on a sine wave, for as long as they run. They share
// the game's clock of ambient motion, so loopers of one speed keep in step.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Looper : public Component {
public:
    // Radians a second.
    float speed = 10;
    // A head start, as a fraction of a cycle.
    float offset = 0;

    // Public, so that an owner who has just moved the bounds can apply them at once.
    void update() override = 0;

protected:
    float swing(float from, float to) const;
    Vec3 swing(Vec3 from, Vec3 to) const;
};

// Fades the node's picture, label and group.
class AlphaLooper : public Looper {
public:
    float alpha1 = 1;
    float alpha2 = 1;

    void update() override;
};

// Between two local positions, at depth 0.
class PositionLooper : public Looper {
public:
    Vec2 position1{0};
    Vec2 position2{0};

    void update() override;
};

// Between two markers, which may move.
class PositionLooper3D : public Looper {
public:
    Ref<Node> position1;
    Ref<Node> position2;

    void update() override;
};

class RotateLooper : public Looper {
public:
    // "0 0 1" rocks the node in the plane of the screen.
    Vec3 direction{0};
    float minAngle = -30;
    float maxAngle = 30;

    void update() override;
};

class ScaleLooper : public Looper {
public:
    float scale1 = 1;
    float scale2 = 1;

    void update() override;
};

} // namespace brackwell
