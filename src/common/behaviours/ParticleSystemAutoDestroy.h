// Destroys its node once a particle effect has stopped and its last particle has gone.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class ParticleSystem;

class ParticleSystemAutoDestroy : public Component {
public:
    // The node's own when not set.
    Ref<ParticleSystem> ps;

    // Stops the effect and moves it to the top of the scene, where it dies out whatever becomes of its old parent.
    static void attach(ParticleSystem& particles);

private:
    void start() override;
    void update() override;
};

} // namespace brackwell
