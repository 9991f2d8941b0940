/*
 * Finds the effect on its own node when ps is unset, then checks it at every update and destroys
 * the node once the effect is missing or no longer playing.
 */
#include "common/behaviours/ParticleSystemAutoDestroy.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(ParticleSystemAutoDestroy) {
    FIELDS(ps);
}

void ParticleSystemAutoDestroy::attach(ParticleSystem& particles) {
    // A looping effect would otherwise go on playing, and its node would never be destroyed.
    particles.stop();
    particles.node().addComponent<ParticleSystemAutoDestroy>();
    particles.node().setParent(Scene::root(), true);
}

void ParticleSystemAutoDestroy::start() {
    if (!ps) {
        ps = getComponent<ParticleSystem>();
    }
}

void ParticleSystemAutoDestroy::update() {
    if (!ps || !ps->isPlaying()) {
        node().destroy();
    }
}

} // namespace brackwell
