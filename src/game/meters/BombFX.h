// The love-letter bomb: it tumbles down onto a book for as long as its whistle lasts, and explodes there.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Animator;
class Block;
class Image;
class ParticleSystem;

class BombFX : public Component {
public:
    // The picture is one unit across, so this is its size as it lands.
    static constexpr float FINISH_SCALE = 150;

    // Completes when the bomb has exploded.
    Task<> bombBlock(const Block& block);

    bool isBusy = false;

private:
    DESCRIBED;

    void awake() override;
    void startFall(Vec3 target, float seconds);

    // Carries the picture and the trail.
    Ref<Node> bomb;
    Ref<Image> bombRenderer;
    Ref<ParticleSystem> explosionParticles, trailParticles;
    // On the explosion's node, with the states "Aim" and "Blast".
    Ref<Animator> targetAnimator;
    // Degrees that the bomb turns on its way.
    float tumble = 0;
    Vec3 bombStartScale{1};
    Vec3 bombStartPosition{0};
};

} // namespace brackwell
