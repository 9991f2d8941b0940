// The operating system's clocks. Real time counts from this object's creation.
#pragma once

#include "platform/Clock.h"

namespace brackwell {

class SystemClock : public Clock {
public:
    SystemClock();

    double realSeconds() const override;
    double wallSeconds() const override;
    void sleep(double seconds) override;

private:
    double start;
};

} // namespace brackwell
