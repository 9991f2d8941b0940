/*
 * Real time comes from the steady clock, which doesn't jump when the system's time is set; wall
 * time is counted from the Unix epoch.
 */
#include "platform/desktop/SystemClock.h"

#include <chrono>
#include <thread>

namespace brackwell {
namespace {

using Seconds = std::chrono::duration<double>;

template <class Source>
double secondsNow() {
    // The steady clock's own epoch is arbitrary, so realSeconds() uses it as a difference from
    // start.
    return Seconds(Source::now().time_since_epoch()).count();
}

} // namespace

SystemClock::SystemClock() : start(secondsNow<std::chrono::steady_clock>()) {}

double SystemClock::realSeconds() const {
    return secondsNow<std::chrono::steady_clock>() - start;
}

double SystemClock::wallSeconds() const {
    return secondsNow<std::chrono::system_clock>();
}

void SystemClock::sleep(double seconds) {
    if (meanwhile) {
        meanwhile(seconds);
        return;
    }
    std::this_thread::sleep_for(Seconds(seconds));
}

} // namespace brackwell
