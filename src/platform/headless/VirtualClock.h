// A clock that moves only when it is told to. It starts at the device's true date, so that it agrees with a server.
#pragma once

#include "platform/Clock.h"

namespace brackwell {

class VirtualClock : public Clock {
public:
    VirtualClock();

    double realSeconds() const override { return elapsed; }
    double wallSeconds() const override { return wallStart + elapsed; }
    void sleep(double seconds) override { advance(seconds); }

    void advance(double seconds) { elapsed += seconds; }
    void setWallSeconds(double seconds) { wallStart = seconds - elapsed; }

private:
    double elapsed = 0;
    double wallStart;
};

} // namespace brackwell
