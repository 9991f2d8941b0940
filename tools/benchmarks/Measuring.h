// What the benchmarks measure with.
#pragma once

#include "benchmarks/Usage.h"
#include "common/json/JSON.h"
#include "driver/Scenario.h"
#include "harness/FrameRunner.h"
#include "platform/Platform.h"

#include <functional>
#include <string>
#include <vector>

namespace brackwell {

class Stopwatch {
public:
    // The clock on the wall, unless the machine is too busy for that to mean anything.
    static inline clockid_t clock = CLOCK_MONOTONIC;

    double milliseconds() const { return Usage::milliseconds(clock) - start; }
    // What every thread of this process has run for, the renderer's included: what a battery pays, busy or not.
    double processorMilliseconds() const { return Usage::milliseconds(CLOCK_PROCESS_CPUTIME_ID) - processorStart; }
    // What the calling thread alone has run for: the game's own work and the driver's share of it that a GPU would not
    // take over, without the software renderer's threads that fill the pixels.
    double ownThreadMilliseconds() const { return Usage::milliseconds(CLOCK_THREAD_CPUTIME_ID) - ownThreadStart; }

private:
    double start = Usage::milliseconds(clock);
    double processorStart = Usage::milliseconds(CLOCK_PROCESS_CPUTIME_ID);
    double ownThreadStart = Usage::milliseconds(CLOCK_THREAD_CPUTIME_ID);
};

// A frame's time by both clocks.
struct FrameTime {
    double wall = 0;
    double processor = 0;
    double ownThread = 0;

    static FrameTime since(const Stopwatch& stopwatch) {
        return {stopwatch.milliseconds(), stopwatch.processorMilliseconds(), stopwatch.ownThreadMilliseconds()};
    }
};

// The least sample that this fraction of them does not exceed.
double percentile(std::vector<double> samples, double fraction);

// Draws the scene and shows it, and returns only when the last pixel has been filled.
void drawWholeFrame();

template <class Runner>
Runner& runFramesWith() {
    return Platform::install<FrameRunner>(std::make_unique<Runner>());
}

// The app can be launched only once in a process. Throws when `work` does.
JSON inOwnProcess(const std::function<Dictionary()>& work);

// A frame's milliseconds and the peak megabytes of an offscreen GL window with nothing in it: "frame" and "peak".
JSON measureBareOffscreenWindow();

// The options of a windowed benchmark program at 540x960, for a player of the scenario's server who has finished the
// lessons and holds a few badges.
Words windowedPlayerArguments(Scenario& stage);

} // namespace brackwell
