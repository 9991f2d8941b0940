/*
 * Instantiates small node trees from markup, runs the behaviours on them and checks what the nodes
 * then show. The loopers are read at a frozen phase, the trail is followed in time through its
 * owner's destruction, and the randomizers are judged by what many copies show together.
 */
#include "common/behaviours/ParticleSystemAutoDestroy.h"
#include "engine/animation/ParticleSystem.h"

#include <set>

#include "support/EngineTest.h"

namespace brackwell {
namespace {

using BehavioursTest = EngineTest;

TEST_F(BehavioursTest, LoopersAQuarterCycleAheadStandAtTheirSecondBound) {
    // With speed 0 a looper stays where its offset puts it, so the checks don't depend on time.
    // The markup gives RotateLooper just an axis, so the 30 degrees are its own default.
    // PositionLooper sets z as well: the node starts at z 5 and is expected at 0.
    Node& node = instantiate(R"(
        <Image z="5">
          <With script="AlphaLooper" alpha1="0" alpha2="0.5" speed="0" offset="0.25"/>
          <With script="PositionLooper" position1="0 0" position2="10 20" speed="0" offset="0.25"/>
          <With script="RotateLooper" direction="0 0 1" speed="0" offset="0.25"/>
          <With script="ScaleLooper" scale2="3" speed="0" offset="0.25"/>
        </Image>)");
    EXPECT_NEAR(node.getComponent<Graphic>()->color.a, 0.5f, 0.001f);
    EXPECT_LT(glm::distance(node.localPosition(), Vec3(10, 20, 0)), 0.001f);
    EXPECT_LT(glm::distance(node.localEulerAngles(), Vec3(0, 0, 30)), 0.001f);
    EXPECT_LT(glm::distance(node.localScale(), Vec3(3, 3, 1)), 0.001f);
}

TEST_F(BehavioursTest, AnAttachedTrailOutlivesItsOwnerAndThenGoes) {
    Node& owner =
        instantiate(R"(<Node x="70"><ParticleSystem id="trail" playOnEnable="true" loop="true" rate="60"/></Node>)");
    wait(0.2);
    // Taken while the owner still lives, this Ref later tells whether the trail is gone, since it
    // turns empty with its target.
    const Ref<ParticleSystem> trail = &find<ParticleSystem>("trail");
    // Has to come before the owner is destroyed, or the trail would go along with it.
    ParticleSystemAutoDestroy::attach(*trail);
    owner.destroy();
    wait(0.5);
    // The trail still has particles half a second later, at the x of 70 it had under its owner.
    EXPECT_GT(trail->particleCount(), 0);
    EXPECT_EQ(trail->node().worldPosition().x, 70);
    wait(1);
    EXPECT_FALSE(trail);
}

TEST_F(BehavioursTest, CopiesVaryInWhatTheyShowAndInTheirPhase) {
    std::set<std::string> shown;
    std::set<float> heights;
    for (int copy = 0; copy < 80; ++copy) {
        Node& node = instantiate(R"(
            <Animator script="AnimLoopRandomizer" defaultState="Bob">
              <With script="RandomActiveObject" objects="@a @b @c"/>
              <State name="Bob" loop="true"><Track y="0: 0; 1: 100"/></State>
              <Node id="a"/><Node id="b"/><Node id="c" active="false"/>
            </Animator>)");
        std::string active;
        // Joins the names of the active children, so two at once would give a text such as "ab"
        // and fail below. Node c starts inactive, so finding "c" shows that the choice also
        // switches nodes on.
        for (const auto& child : node.children()) {
            active += child->isActive() ? child->name : "";
        }
        shown.insert(active);
        heights.insert(node.localPosition().y);
        node.destroy();
    }
    EXPECT_THAT(shown, testing::ElementsAre("a", "b", "c"));
    // Without a random phase the 80 copies would share one height. The margin down to 40 leaves
    // room for equal ones.
    EXPECT_GT(heights.size(), 40U);
}

} // namespace
} // namespace brackwell
