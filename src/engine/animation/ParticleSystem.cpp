/*
 * Simulates an emitter's particles and draws them. Each late update first moves and ages the
 * particles in flight, then, while the system is emitting, lets its bursts and its rate give birth
 * to more, so a newborn first moves in the next update. Playing, stopping and clearing reach the
 * systems beneath as well, but each keeps its own clock, particles and owed fraction. Drawing
 * changes none of this.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/templates/Describe.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <random>

namespace brackwell {
namespace {

std::minstd_rand& generator() {
    static std::minstd_rand instance;
    return instance;
}

float randomIn(Vec2 range) {
    return std::lerp(range.x, range.y, std::uniform_real_distribution<float>()(generator()));
}

size_t randomIndex(size_t count) {
    return count > 0 ? generator()() % count : 0;
}

} // namespace

DESCRIBE(ParticleSystem) {
    BASE(Graphic);
    FIELDS(playOnEnable, loop, ambient, duration, burst, rate, maxParticles, space, shape, radius, direction, spread);
    FIELDS(life, speed, particleSize, angle, spin, gravity, drag, facesMotion);
    FIELD_AS("sprite", sprites);
    FIELDS(colors, blend, sizeOverLife, alphaOverLife, colorOverLife);
    HANDLERS(play, stop);
}

void ParticleSystem::play() {
    if (node().isActiveInHierarchy()) {
        std::ranges::for_each(node().getComponentsInChildren<ParticleSystem>(), &ParticleSystem::startEmitting);
    }
}

void ParticleSystem::stop() {
    for (ParticleSystem* system : node().getComponentsInChildren<ParticleSystem>()) {
        system->isEmitting = false;
    }
}

void ParticleSystem::clear() {
    std::ranges::for_each(node().getComponentsInChildren<ParticleSystem>(), &ParticleSystem::onDisable);
}

bool ParticleSystem::isPlaying() const {
    return std::ranges::any_of(node().getComponentsInChildren<ParticleSystem>(), [](const ParticleSystem* system) {
        return system->isEmitting || !system->particles.empty();
    });
}

void ParticleSystem::onEnable() {
    if (playOnEnable) {
        startEmitting();
    }
}

void ParticleSystem::onDisable() {
    isEmitting = false;
    particles.clear();
}

// Late, so that particles are born where this frame's tweens have put the emitter.
void ParticleSystem::lateUpdate() {
    const float seconds = ambient ? Time::ambientDeltaTime() : Time::deltaTime();
    // A frame without ambient time is passed over whole, so lastWorldPosition still marks the last
    // step that ran and births spread over the whole move since.
    if (ambient && seconds <= 0) {
        return;
    }
    moveParticles(seconds);
    if (isEmitting) {
        runEmission(seconds);
        lastWorldPosition = node().worldPosition();
    }
}

void ParticleSystem::startEmitting() {
    isEmitting = isEnabled();
    emissionTime = 0;
    owed = 0;
    // Without a last position, the first births aren't strewn along the way from where an earlier
    // run ended.
    lastWorldPosition.reset();
}

void ParticleSystem::moveParticles(float seconds) {
    // An exponential doesn't depend on the frame rate: a drag of 2 leaves exp(-1), about 37%,
    // after half a second in one step or in ten.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * slowing + Vec3(gravity, 0) * particle.unit * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::runEmission(float seconds) {
    // The step runs from startTime up to but not including the new emissionTime, so no burst key
    // is born twice: with steps of 0.1, a key at 0.1 waits for the second step.
    const float startTime = std::exchange(emissionTime, emissionTime + seconds);
    for (const auto& key : burst.list) {
        for (int i = 0; key.time >= startTime && key.time < emissionTime && i < key.value; ++i) {
            emit(0);
        }
    }

    // Without loop, only time within duration earns births. The whole part is born now and the
    // fraction kept: a rate of 25 over steps of 0.1 gives 2, then 3.
    owed += rate * (loop ? seconds : std::clamp(duration - startTime, 0.0f, seconds));
    const int count = static_cast<int>(owed);
    owed -= static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // Four births get lags of 0, 0.25, 0.5 and 0.75; a lag of 1 would fall where the previous
        // step ended.
        emit(static_cast<float>(i) / static_cast<float>(count));
    }

    // Strictly later, because a burst key exactly at the end isn't born until the time has passed
    // it. With no rate and no loop, the last burst alone sets the end.
    if (emissionTime > std::max(rate > 0 || loop ? duration : 0, burst.endTime())) {
        isEmitting = loop;
        emissionTime = 0;
    }
}

void ParticleSystem::emit(float lag) {
    // A birth over the limit is dropped, not made up for later.
    if (particleCount() >= maxParticles) {
        return;
    }
    const float heading = glm::radians(direction + randomIn({-spread / 2, spread / 2}));
    const Vec3 outwards(std::cos(heading), std::sin(heading), 0);
    Vec3 position(0);
    if (shape == Shape::BOX) {
        const Rect& box = node().rect();
        position = {randomIn({box.x, box.max().x}), randomIn({box.y, box.max().y}), 0};
    } else if (shape != Shape::POINT) {
        // The square root spreads births evenly over the disc: half fall beyond 0.71 of the
        // radius, where half the area lies.
        position = outwards * radius * (shape == Shape::RING ? 1 : std::sqrt(randomIn({0, 1})));
    }

    Particle particle{.position = position,
                      .velocity = outwards * randomIn(speed),
                      .unit = 1,
                      .size = randomIn(particleSize),
                      .angle = randomIn(angle),
                      .spin = randomIn(spin),
                      .age = 0,
                      .life = randomIn(life),
                      .color = colors.empty() ? Color::white() : colors[randomIndex(colors.size())],
                      .spriteIndex = randomIndex(sprites.size())};
    if (space == Space::WORLD) {
        const Mat4& world = node().worldMatrix();
        const Vec3 here = node().worldPosition();
        // If the emitter moved from x = 0 to 10, a lag of 0.25 shifts the birth back to 7.5.
        particle.position = node().localToWorld(position) + (lastWorldPosition.value_or(here) - here) * lag;
        particle.velocity = Vec3(world * Vec4(particle.velocity, 0));
        particle.unit = glm::length(Vec3(world[0]));
    }
    particles.push_back(particle);
}

void ParticleSystem::draw(Painter& painter) {
    painter.useFullSizeTextures();
    if (space == Space::WORLD) {
        painter.useWorldSpace();
    }
    const Sprite plain;
    for (const Particle& particle : particles) {
        const float progress = particle.age / particle.life;
        const Sprite& sprite = sprites.empty() ? plain : sprites[particle.spriteIndex];
        // Divided by the longer side, so a 200 by 100 sprite becomes 1 by 0.5 and the particle's
        // size is that of its longer side.
        const Vec2 proportions = sprite ? sprite.size() / std::max(sprite.size().x, sprite.size().y) : Vec2(1);
        const float heading = facesMotion ? glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
        Color tint = color * particle.color * colorOverLife.at(progress);
        tint.a *= alphaOverLife.at(progress);
        painter.drawSprite(sprite, particle.position,
                           proportions * particle.size * particle.unit * sizeOverLife.at(progress),
                           particle.angle + heading, tint, blend);
    }
}

} // namespace brackwell
