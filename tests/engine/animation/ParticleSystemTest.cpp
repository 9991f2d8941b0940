/*
 * Runs particle effects from templates and checks how many particles live at a given time, when an
 * effect counts as over and where its particles are drawn. The first two tests read particleCount
 * as time passes; the last reads pixels from a captured frame.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "platform/Bitmap.h"

#include "support/EngineTest.h"

namespace brackwell {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, BurstsComeAtTheirTimesAndTheEffectEndsWithItsLastParticle) {
    auto& effect = instantiate<ParticleSystem>(R"(
        <ParticleSystem burst="0: 5; 0.3: 7" life="0.5"><ParticleSystem burst="1" life="2"/></ParticleSystem>)");
    EXPECT_FALSE(effect.isPlaying());
    effect.play();
    step();
    EXPECT_EQ(effect.particleCount(), 5);
    wait(0.4);
    // At about 0.4 seconds the five from time 0 still live, as their life is 0.5, and the seven
    // from 0.3 have joined them. The nested effect's particle is not counted.
    EXPECT_EQ(effect.particleCount(), 12);
    wait(1);
    EXPECT_EQ(effect.particleCount(), 0);
    // The nested particle lives for 2 seconds and keeps the whole effect playing after the outer
    // count has reached 0.
    EXPECT_TRUE(effect.isPlaying());
    wait(1);
    EXPECT_FALSE(effect.isPlaying());
}

TEST_F(ParticleSystemTest, ALoopEmitsAtItsRateUntilItIsStopped) {
    auto& effect = instantiate<ParticleSystem>(R"(<ParticleSystem playOnEnable="true" loop="true" rate="20"/>)");
    wait(3);
    EXPECT_NEAR(effect.particleCount(), 20, 1);
    effect.stop();
    wait(0.5);
    // Stopping ends only the emission: half a second later the older half of the 20 has died out.
    EXPECT_NEAR(effect.particleCount(), 10, 1);
}

TEST_F(ParticleSystemTest, OnlyParticlesInLocalSpaceFollowTheirEmitter) {
    Node& emitter = instantiate(R"(
        <Node>
          <ParticleSystem playOnEnable="true" burst="1" particleSize="100" colors="#ff0000" space="world"/>
          <ParticleSystem playOnEnable="true" burst="1" particleSize="100" colors="#00ff00"/>
        </Node>)");
    // Both bursts go off before this move, so the red particle stays at 0 in world space and the
    // green one is carried along to 300.
    emitter.setLocalPosition({300, 0, 0});
    step();
    const Bitmap screen = Renderer::capture();
    const auto redAndGreenAt = [&](float x) {
        const IVec2 pixel = Canvas::worldToScreen({x, 0});
        const auto* bytes = &screen.pixels[static_cast<size_t>(pixel.y * screen.width + pixel.x) * 4];
        return IVec2(bytes[0], bytes[1]);
    };
    EXPECT_EQ(redAndGreenAt(0), IVec2(255, 0));
    EXPECT_EQ(redAndGreenAt(300), IVec2(0, 255));
}

} // namespace
} // namespace brackwell
