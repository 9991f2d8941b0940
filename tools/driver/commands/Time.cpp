// The commands that run frames.
#include "driver/Extensions.h"

namespace brackwell {
namespace {

constexpr double LIMIT_SECONDS = 60;
constexpr double LONGEST_WAIT_SECONDS = 30 * 24 * 3600;
// One activity often starts a frame or two after another has ended.
constexpr int CALM_FRAMES = 4;

// Gives the first busy condition in the order of registration, or null when all are calm. Others
// may be busy at the same time, so its name tells of one cause, not of all.
const SettleCondition* firstBusyCondition() {
    for (const SettleCondition* condition : SettleCondition::all()) {
        if (condition->isBusy()) {
            return condition;
        }
    }
    return nullptr;
}

void wait(Driver& driver, const Words& arguments, Dictionary& /*reply*/) {
    const double seconds = parseNumber(arguments[0]);
    // Both ends are allowed: 0 passes, and so does the longest wait of 2,592,000 seconds, which is
    // thirty days.
    if (seconds < 0 || seconds > LONGEST_WAIT_SECONDS) {
        throw DriverError("can't wait for " + arguments[0] + " seconds");
    }
    driver.harness.wait(seconds);
}

void settle(Driver& driver, const Words& /*arguments*/, Dictionary& /*reply*/) {
    std::string lastBusy;
    int calmFrames = 0;
    // Needs five calm checks in a row, as the count must exceed 4. A busy one after four calm ones
    // sets it back to 0, and the counting starts over.
    const auto isSettled = [&] {
        if (const SettleCondition* busy = firstBusyCondition()) {
            lastBusy = busy->name;
            calmFrames = 0;
        }
        return ++calmFrames > CALM_FRAMES;
    };
    if (!driver.harness.stepUntil(isSettled, LIMIT_SECONDS)) {
        // Names the condition that was last seen busy. The 60 is written out here and in the help
        // texts below, so it has to change together with LIMIT_SECONDS.
        throw DriverError("still waiting for " + lastBusy + " after 60 seconds");
    }
}

void waitFor(Driver& driver, const Words& arguments, Dictionary& /*reply*/) {
    std::string absence;
    // A target that can't be located yet is no failure here. The message is kept instead, so that
    // a timeout reports why the last attempt failed. Exceptions of other kinds still get through.
    const auto isThere = [&] {
        try {
            Driver::locate(arguments[0]);
            return true;
        } catch (const DriverError& failure) {
            absence = failure.what();
            return false;
        }
    };
    if (!driver.harness.stepUntil(isThere, LIMIT_SECONDS)) {
        throw DriverError(absence);
    }
}

const DriverCommand WAIT{"wait SECONDS", "runs frames", wait};
// The app meets the whole span in a single frame, where wait has the harness run through it. The
// step is what lets the app notice the new time.
const DriverCommand SKIP{"skip SECONDS", "moves the clock on, in one frame",
                         [](Driver& driver, const Words& arguments, Dictionary&) {
                             driver.harness.platform.clock.advance(parseNumber(arguments[0]));
                             driver.harness.step();
                         }};
const DriverCommand SETTLE{"settle", "runs until a player could act; fails after 60 s", settle};
const DriverCommand WAIT_FOR{"waitfor TARGET", "runs until the target is there; fails after 60 s", waitFor};

} // namespace
} // namespace brackwell
