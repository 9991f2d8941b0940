// The operating system's clocks. Real time counts from this object's creation.
#pragma once

#include "platform/Clock.h"

#include <functional>

namespace brackwell {

class SystemClock : public Clock {
public:
    SystemClock();

    double realSeconds() const override;
    double wallSeconds() const override;
    void sleep(double seconds) override;

    // What a sleep does in place of nothing, for as long as it lasts or until it returns.
    std::function<void(double seconds)> meanwhile;

private:
    double start;
};

} // namespace brackwell
