/*
 * Plays animation states from templates and checks where their tracks leave the nodes, when events
 * are called and which state the parameters pick. Each test instantiates its own XML, then moves
 * time on with step, counted in frames, or wait, in seconds; 30 frames make half a second.
 * CueCounter sits on the animator's node and strings together the names that events pass to it, so
 * that one string shows both the order and the number of calls.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/render/CanvasGroup.h"
#include "engine/templates/Describe.h"

#include "support/EngineTest.h"

namespace brackwell {
namespace {} // namespace

struct CueCounter : Component {
    std::string cues;
    void cue(const std::string& name) { cues += name; }
};

DESCRIBE(CueCounter) {
    HANDLERS(cue);
}

namespace {

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, BlendsKeysFromThePlaceInTheTemplateAndHoldsTheEnd) {
    auto& animator = instantiate<Animator>(R"(
        <Animator>
          <State name="Drop"><Track target="@box" y="0: 100; 1: 0 linear" alpha="0: 0; 1: 0.5 in-quad"/></State>
          <Node id="box" y="40"/>
        </Animator>)");
    animator.play("Drop");
    // Position keys are offsets from the template's y of 40, so the box starts at 40 + 100 and
    // half way is at 40 + 50. The first key applies as soon as play returns, without a step.
    EXPECT_EQ(find("box").localPosition().y, 140);
    step(30);
    EXPECT_NEAR(find("box").localPosition().y, 90, 0.01f);
    // in-quad squares the progress: half way gives 0.25 of the rise to 0.5, which is 0.125.
    EXPECT_NEAR(find<CanvasGroup>("box").alpha, 0.125f, 0.001f);
    wait(1);
    EXPECT_FALSE(animator.isPlaying());
    EXPECT_EQ(find<CanvasGroup>("box").alpha, 0.5f);

    animator.play("Drop", 0.5f);
    animator.speed = 0;
    step(10);
    EXPECT_EQ(find("box").localPosition().y, 90);
}

TEST_F(AnimatorTest, EachEventIsCalledOnceAPassThroughChainedAndLoopingStates) {
    auto& counter = instantiate<CueCounter>(R"xml(
        <Animator script="CueCounter" defaultState="Open">
          <State name="Open" length="0.5" next="Idle"><Event time="0" call="cue(a)"/><Event call="cue(b)"/></State>
          <State name="Idle" length="1" loop="true"><Event time="0" call="cue(c)"/><Event call="cue(d)"/></State>
        </Animator>)xml");
    wait(3);
    // Open calls a at 0 and b, which has no time of its own, at its end at 0.5. Idle calls c at
    // 0.5, then d and the next round's c at 1.5 and again at 2.5.
    EXPECT_EQ(counter.cues, "abcdcdc");
}

TEST_F(AnimatorTest, ParametersChooseTheStateAndALoopPutsBackWhatItChanged) {
    auto& animator = instantiate<Animator>(R"(
        <Animator name="star" scale="2">
          <State name="Three" when="Rating=3"/>
          <State name="Pulse" when="Active" loop="true"><Track scale="0: 3; 1: 4; 2: 3"/></State>
        </Animator>)");
    animator.setFlag("Active", true);
    wait(0.5);
    // Setting a flag to the value it already has must not restart the state, or the scale would
    // fall back to the first key's 3. Scale keys replace the template's 2 instead of adding to it.
    animator.setFlag("Active", true);
    EXPECT_NEAR(find("star").localScale().x, 3.5f, 0.05f);

    animator.setInteger("Rating", 3);
    // Active is still true, so both conditions hold and Three, listed first, wins. Leaving the
    // loop puts the scale back to 2.
    EXPECT_EQ(animator.currentState(), "Three");
    EXPECT_EQ(find("star").localScale().x, 2);

    animator.setActive(false);
    animator.setInteger("Rating", 2);
    animator.setActive(true);
    EXPECT_EQ(animator.currentState(), "Pulse");
}

TEST_F(AnimatorTest, ACopyCanBePlayedWhileHiddenAndSwitchItselfOffAgain) {
    Node& original = instantiate(R"(
        <Animator active="false">
          <State name="Intro"><Track active="0.5: false"/><Track target="@card" x="0: 0; 0.2: 10"/></State>
          <Node id="card"/>
        </Animator>)");
    Node& copy = Templates::clone(original, Scene::root());
    for (int run = 0; run < 2; ++run) {
        // The state is chosen while the copy is still hidden and has to survive until it is shown.
        // Its own track then switches the copy off at 0.5, so it is on at 0.4 and off at 0.6.
        copy.getComponent<Animator>()->play("Intro");
        copy.setActive(true);
        wait(0.4);
        EXPECT_TRUE(copy.isActive());
        wait(0.2);
        EXPECT_FALSE(copy.isActive());
        EXPECT_EQ(copy.child(0).localPosition().x, 10);
    }
    EXPECT_EQ(original.child(0).localPosition().x, 0);
}

TEST_F(AnimatorTest, AmbientMotionStepsOnTheSameFewFramesAndKeepsUpWithTheClock) {
    instantiate(R"(
        <Node>
          <Animator id="ambient" defaultState="Sway">
            <State name="Sway" loop="true" ambient="true"><Track y="0: 0; 10: 100 linear"/></State>
          </Animator>
          <Animator id="plain" defaultState="Sway">
            <State name="Sway" loop="true"><Track y="0: 0; 10: 100 linear"/></State>
          </Animator>
          <ParticleSystem id="dust" playOnEnable="true" loop="true" ambient="true" rate="60" life="10"/>
        </Node>)");
    // A linear track of 10 seconds and a rate of 60, one particle a frame, make an advance visible
    // on whichever frame it happens.
    const auto& dust = find<ParticleSystem>("dust");
    for (int frame = 0; frame < 4 * Time::AMBIENT_FRAMES; ++frame) {
        const float y = find("ambient").localPosition().y;
        const int count = dust.particleCount();
        step();
        const bool isStep = Time::frameCount() % Time::AMBIENT_FRAMES == 0;
        EXPECT_EQ(find("ambient").localPosition().y != y, isStep) << frame;
        EXPECT_EQ(dust.particleCount() != count, isStep) << frame;
        if (isStep) {
            // A step of the ambient node must cover all the time since its last one, not a single
            // frame, to draw level with the plain node.
            EXPECT_NEAR(find("ambient").localPosition().y, find("plain").localPosition().y, 0.001f);
        }
    }
}

TEST_F(AnimatorTest, FaultyKeysAndUnknownStatesAreReported) {
    instantiate(R"(
        <Animator defaultState="Missing">
          <State name="A"><Track x="1: 0; 0: 5" y="0: 1 out-nowhere" z="0:"/></State>
        </Animator>)");
    // One warning each for the missing default state, the x keys out of order, the unknown ease
    // and the empty value of z.
    EXPECT_THAT(takeWarnings(), testing::SizeIs(4));
}

} // namespace
} // namespace brackwell
