/*
 * Tests a rolling counter, button sounds, a meter and currency icons. The fixture's player logs
 * the sounds it plays, and a log hook collects those lines. takeSounds() hands them over and
 * empties the list, so each check sees what was played since the last call.
 */
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "presentation/widgets/RichTextSpriteAssets.h"
#include "presentation/widgets/RollupLabel.h"
#include "presentation/widgets/SlicedMeter.h"
#include "support/EngineTest.h"

#include <limits>

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FeedbackWidgetsTest : public EngineTest {
protected:
    FeedbackWidgetsTest() { instantiate(R"(<Sound logSounds="true"/>)"); }
    // The hook holds a pointer to this fixture, so it has to be gone before the fixture is.
    ~FeedbackWidgetsTest() override { Log::removeHook(hook); }

    std::vector<std::string> takeSounds() { return std::exchange(sounds, {}); }

    RollupLabel& createCounter() {
        return instantiate<RollupLabel>(R"(
            <Label script="RollupLabel" label="@self" prefix="+" soundLoop="Rollup Loop" soundTermination="Rollup End"/>)");
    }

private:
    std::vector<std::string> sounds;
    int hook = Log::addHook([this](LogType, const std::string& line) {
        if (line.starts_with("Playing sound")) {
            sounds.push_back(line);
        }
    });
};

TEST_F(FeedbackWidgetsTest, ACountTakesAsLongAsItsDistanceAsksWithinItsBounds) {
    RollupLabel& counter = createCounter();
    // 250,000 takes 5 seconds. At that pace 1,000 would take 0.02 and 1,000,000 would take 20, so
    // these two show the bounds of 1 and 10 seconds.
    for (const auto& [value, seconds] : {std::pair(1000, 1.0), {250'000, 5.0}, {1'000'000, 10.0}}) {
        // Goes back to 0 at once and without a sound. Otherwise the next distance would be
        // measured from the last value.
        counter.setValue(0, true);
        counter.setValue(value);
        wait(seconds - 0.1);
        EXPECT_LT(counter.displayedValue(), value);
        EXPECT_THAT(takeSounds(), ElementsAre(HasSubstr("Rollup Loop")));
        wait(0.2);
        EXPECT_THAT(takeSounds(), ElementsAre(HasSubstr("Rollup End")));
    }
    EXPECT_EQ(counter.label->text(), "+1,000,000");
}

TEST_F(FeedbackWidgetsTest, ALowerNumberEndsACountAtOnceAndInSilence) {
    RollupLabel& counter = createCounter();
    counter.setValue(1000);
    wait(0.3);
    // Drops the line of the loop that began with the count, so the last check covers what follows
    // the lower number.
    takeSounds();
    counter.setValue(5);
    EXPECT_EQ(counter.label->text(), "+5");
    wait(1);
    EXPECT_EQ(counter.label->text(), "+5");
    EXPECT_THAT(takeSounds(), IsEmpty());
}

// A damaged reply may give a balance at either end of what 64 bits hold.
TEST_F(FeedbackWidgetsTest, ACountBetweenTheFarthestNumbersEndsInTime) {
    // Without doRollDown a lower number would end the count at once instead of counting down.
    auto& counter = instantiate<RollupLabel>(R"(<Label script="RollupLabel" label="@self" doRollDown="true"/>)");
    constexpr int64_t LEAST = std::numeric_limits<int64_t>::min();
    constexpr int64_t MOST = std::numeric_limits<int64_t>::max();
    // Each of these distances is larger than an int64_t can hold; from LEAST to MOST it is 2^64 -
    // 1. A plain signed subtraction would overflow.
    for (const auto& [from, to] : {std::pair(int64_t{902'000}, LEAST), {LEAST, MOST}, {MOST, LEAST}}) {
        counter.setValue(from, true);
        counter.setValue(to);
        wait(11);
        EXPECT_EQ(counter.displayedValue(), to) << from << " to " << to;
    }
}

TEST_F(FeedbackWidgetsTest, AButtonIsHeardOnlyWhileUsableEvenIfItsClickDestroysIt) {
    auto& button = instantiate<Button>(R"(<Button script="ButtonBehavior" size="200 200" active="false"/>)");
    // The listener is added while the button is still inactive, before its first activation. The
    // click sound is expected although this listener destroys the node.
    button.onClick.add({&button, [&] { button.node().destroy(); }});
    button.setActive(true);
    button.setInteractable(false);
    tap(Canvas::worldToScreen({0, 0}));
    EXPECT_THAT(takeSounds(), IsEmpty());

    button.setInteractable(true);
    tap(Canvas::worldToScreen({0, 0}));
    EXPECT_THAT(takeSounds(), ElementsAre(HasSubstr("Button Down Minor"), HasSubstr("Button Click Minor")));
}

TEST_F(FeedbackWidgetsTest, AMeterFillsAFractionOfItsTrackAndFollowsTheScreen) {
    auto& meter = instantiate<SlicedMeter>(R"(
        <Canvas>
          <SlicedMeter anchor="fill-x" inset="40 0" meterRect="@fill"><Node id="fill" anchor="fill" pivot="0 0.5"/></SlicedMeter>
        </Canvas>)");
    // The track is 1000 units wide. The width is held between 0 and the track, while fillAmount()
    // gives back the number as it was set, even 1.5 or -0.2.
    for (const auto& [amount, width] : {std::pair(1.5f, 1000), {-0.2f, 0}, {0.25f, 250}}) {
        meter.setFillAmount(amount);
        EXPECT_EQ(meter.fillAmount(), amount);
        EXPECT_EQ(find("fill").size().x, width);
    }
    meter.node().setSize({400, 20});
    resize(540, 1170);
    step(2);
    // The amount is still 0.25, now of a track of 400.
    EXPECT_EQ(find("fill").size().x, 100);
}

TEST(RichTextSpriteAssets, OnlyCoinsAndHintsHaveAnIcon) {
    EXPECT_EQ(RichTextSpriteAssets::getCurrencySprite(PlayerStat::coins, 75),
              "<size=75%><sprite=\"Coin Icon\" index=0></size>");
    EXPECT_EQ(RichTextSpriteAssets::getCurrencySprite(PlayerStat::books), std::nullopt);
}

} // namespace
} // namespace brackwell
