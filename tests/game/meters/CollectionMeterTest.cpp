/*
 * Takes collection meters through gaining points, arming, firing and resetting. The ring() helper
 * builds one with a threshold of 30 that can grow by 5, and its click callback counts the firing
 * and resets the meter. An automatic meter so completes a round by itself, while a dragged one
 * stays full until the test calls reset(). The last test checks the angle of a dial instead.
 */
#include "engine/render/Image.h"
#include "game/meters/ImageFillCollectionMeter.h"
#include "game/meters/RotatingCollectionMeter.h"
#include "support/EngineTest.h"

namespace brackwell {
namespace {

class CollectionMeterTest : public EngineTest {
protected:
    ImageFillCollectionMeter& ring(const std::string& attributes) {
        auto& meter = *instantiate("<ImageFillCollectionMeter meterImage='@ring' activateWhenFull='@glow' "
                                   "fullMaterial='#ff0000' amountToArm='30' progressiveAmountToArm='5' " +
                                   attributes + "><Image id='ring'/><Node id='glow' active='false'/>" +
                                   "</ImageFillCollectionMeter>")
                           .getComponent<ImageFillCollectionMeter>();
        // Resetting inside the callback starts the next round at once, so a test reads that
        // round's points and threshold after a firing.
        meter.buttonClickCallback = {UNOWNED, [this](CollectionMeter& fired) {
                                         ++firings;
                                         fired.reset();
                                     }};
        return meter;
    }

    // Material and glow must change together: the inner check fails the test if they disagree,
    // whatever the caller expects.
    static bool looksFull(const ImageFillCollectionMeter& meter) {
        const bool glows = meter.activateWhenFull->isActive();
        EXPECT_EQ(meter.meterImage->color == meter.fullMaterial, glows);
        return glows;
    }

    int firings = 0;
};

TEST_F(CollectionMeterTest, ADraggedMeterStopsAtItsThresholdWaitsAndCostsMoreNextTime) {
    auto& meter = ring("specialMode='ROW'");
    // The 4 points above 30 are dropped, not carried over as in an automatic meter.
    meter.addPoints(34);
    wait(3);
    EXPECT_EQ(meter.points(), 30);
    EXPECT_TRUE(looksFull(meter));
    EXPECT_EQ(firings, 0);

    meter.reset();
    EXPECT_EQ(meter.points(), 0);
    EXPECT_EQ(meter.amountToArm, 35);
    EXPECT_FALSE(looksFull(meter));
}

TEST_F(CollectionMeterTest, AnAutomaticMeterFiresOnceAfterASecondAndKeepsItsSurplus) {
    auto& meter = ring("specialMode='INCREASE_WILDS' autoButtonWhenFull='true'");
    meter.addPoints(30);
    // Just short of the second, so the 7 points arrive while the meter is full but has not fired.
    wait(0.9);
    meter.addPoints(7);
    EXPECT_EQ(firings, 0);
    EXPECT_TRUE(looksFull(meter));

    wait(3);
    EXPECT_EQ(firings, 1);
    EXPECT_EQ(meter.points(), 7);
    // The threshold has risen from 30 to 35, so the 7 surplus points fill a fifth.
    EXPECT_FLOAT_EQ(meter.meterImage->fillAmount, 7.f / 35);
    EXPECT_FALSE(looksFull(meter));
}

// Recorded games depend on this.
TEST_F(CollectionMeterTest, ASurplusThatReachesTheThresholdLeavesTheMeterArmedWithoutFiringAgain) {
    // Twice the threshold: one firing spends 30, and the 30 left fill the meter again.
    auto& meter = ring("specialMode='INCREASE_WILDS' autoButtonWhenFull='true'");
    meter.addPoints(60);
    wait(4);
    EXPECT_EQ(firings, 1);
    EXPECT_TRUE(meter.isActiveFromFull());
    EXPECT_EQ(meter.amountToArm, 30);
}

TEST_F(CollectionMeterTest, AHiddenMeterOrOneWithoutAModeFillsButDoesNotArm) {
    auto& modeless = ring("");
    modeless.addPoints(30);
    wait(1);
    EXPECT_EQ(modeless.meterImage->fillAmount, 1);
    EXPECT_FALSE(modeless.isActiveFromFull());

    auto& hidden = ring("specialMode='ROW'");
    hidden.setActive(false);
    hidden.addPoints(30);
    EXPECT_EQ(hidden.meterImage->fillAmount, 1);
    // Showing a full meter does not arm it; the next points to arrive do.
    hidden.setActive(true);
    EXPECT_FALSE(hidden.isActiveFromFull());
    hidden.addPoints(1);
    EXPECT_TRUE(hidden.isActiveFromFull());
}

TEST_F(CollectionMeterTest, ADialFollowsEachGainButDropsRightBackOnALoss) {
    auto& dial = *instantiate("<RotatingCollectionMeter meterArm='@arm' amountToArm='20'><Node id='arm'/>"
                              "</RotatingCollectionMeter>")
                      .getComponent<RotatingCollectionMeter>();
    // With 20 to arm, 15 points give 90 - 180 * 15 / 20 = -45 degrees. The loss to 4 expects the
    // empty position, 90, and not the 54 that 4 points would give. The wait lets the arm arrive,
    // and the remainder turns 315 into -45.
    for (const auto& [points, angle] : {std::pair{15, -45}, {4, 90}, {10, 0}}) {
        dial.setPoints(points);
        wait(1.1);
        EXPECT_NEAR(std::remainder(dial.meterArm->localEulerAngles().z, 360), angle, 0.01) << points;
    }
}

} // namespace
} // namespace brackwell
