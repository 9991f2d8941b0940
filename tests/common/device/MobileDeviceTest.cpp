/*
 * Builds a harness with a given screen for each case and checks the size class and drag threshold
 * that MobileDevice::init() derives from it.
 */
#include "common/device/MobileDevice.h"
#include "engine/input/EventSystem.h"
#include "support/EngineTest.h"

namespace brackwell {
namespace {

TEST(MobileDeviceTest, SizeClassAndDragThresholdFollowTheDensity) {
    struct Case {
        int width;
        float dpi;
        bool isSmall;
        int threshold;
    };
    // The width in inches decides: 560 / 160 = 3.5 is not small, 400 / 120 = 3.33 is. The
    // thresholds fit 10 * dpi / 160 rounded down, but at least 10: 420 gives 26, and 120 gives 10
    // instead of 7.
    for (const Case& screen : {Case{1080, 420, true, 26}, Case{1536, 264, false, 16}, Case{560, 160, false, 10},
                               Case{400, 120, true, 10}, Case{540, 168, true, 10}}) {
        const Harness harness({.width = screen.width, .height = 2048, .dpi = screen.dpi});
        MobileDevice::init();
        EXPECT_EQ(MobileDevice::isSmall(), screen.isSmall) << screen.dpi;
        EXPECT_EQ(EventSystem::dragThreshold(), screen.threshold) << screen.dpi;
    }
}

} // namespace
} // namespace brackwell
