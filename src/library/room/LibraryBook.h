// One book on a shelf, with the sparkle of its landing and its glow.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Image;
class ParticleSystem;

class LibraryBook : public Component {
public:
    Ref<ParticleSystem> spawnParticles;
    Ref<Image> glowSprite;

    // Grows from nothing and turns its spine to the front, so that it doesn't just pop up where its flight begins.
    void twirlIn(float seconds);

private:
    DESCRIBED;

    Ref<Node> model;
    Vec3 twirl{0};
};

} // namespace brackwell
