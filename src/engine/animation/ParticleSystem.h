// Emits, moves and draws small sprites: sparks, confetti, dust, trails. An effect with several kinds of particle is
// a system with more beneath it, which play and stop with it. Particles draw on a random source of their own.
#pragma once

#include "engine/animation/Keys.h"
#include "engine/render/Brush.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Space.h"

namespace brackwell {

class ParticleSystem : public Graphic {
public:
    // Where particles are born. From a CIRCLE or a RING they fly outwards; BOX is the node's rectangle.
    enum class Shape { POINT, CIRCLE, RING, BOX };

    // Starts the emission from its beginning; particles in flight stay. Does nothing on an inactive node.
    void play();
    // Ends the emission, and lets the particles die out.
    void stop();
    // Ends the emission, and removes the particles.
    void clear();

    // Whether this system or one beneath it still emits or has particles. (isAlive() is about the component.)
    bool isPlaying() const;
    // This system's own.
    int particleCount() const { return static_cast<int>(particles.size()); }

    void draw(Painter& painter) override;

private:
    DESCRIBED;

    // Each Vec2 among the settings but for gravity is a range, from which every particle draws a value.
    using Range = Vec2;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        // The size in the world of one unit of the emitter, for particles in world space.
        float unit;
        float size;
        float angle;
        float spin;
        float age;
        float life;
        Color color;
        size_t spriteIndex;
    };

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    void startEmitting();
    void moveParticles(float seconds);
    void runEmission(float seconds);
    // `lag` is how far back along the emitter's last move the particle is born, from 0 to 1.
    void emit(float lag);

    bool playOnEnable = false;
    bool loop = false;
    // Moves with ambient motion, on every few frames alone: for motes and sparkles that only make a screen look alive.
    bool ambient = false;
    float duration = 1;
    // How many are born at which times.
    Keys<int> burst;
    // How many are born in a second.
    float rate = 0;
    int maxParticles = 300;
    Space space = Space::LOCAL;

    Shape shape = Shape::POINT;
    float radius = 0;
    // Degrees anticlockwise from the right, and the width of the fan round that direction.
    float direction = 90;
    float spread = 360;

    Range life{1};
    Range speed{0};
    Range particleSize{32};
    Range angle{0};
    Range spin{0};
    Vec2 gravity{0};
    // The speed falls by the factor e in 1 / drag seconds.
    float drag = 0;
    // Turns the sprite's right-hand side to where the particle is heading.
    bool facesMotion = false;

    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    Blend blend = Blend::NORMAL;
    // Factors along a particle's life, which runs from 0 to 1.
    Keys<float> sizeOverLife{{{0, 1}}};
    Keys<float> alphaOverLife{{{0.6f, 1}, {1, 0}}};
    Keys<Color> colorOverLife{{{0, Color::white()}}};

    std::vector<Particle> particles;
    bool isEmitting = false;
    float emissionTime = 0;
    // The fraction of a particle that the rate has left over.
    float owed = 0;
    std::optional<Vec3> lastWorldPosition;
};
NAME_ENUM(ParticleSystem::Shape, POINT, CIRCLE, RING, BOX);

} // namespace brackwell
