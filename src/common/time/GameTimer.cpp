/*
 * Holds a timer as a start point on a shared clock, so elapsed time is worked out when asked for
 * and nothing ticks. While the timer is paused, the stored elapsed time takes precedence over the
 * start point.
 */
#include "common/time/GameTimer.h"

#include "common/text/Formatting.h"
#include "platform/Platform.h"

#include <algorithm>

namespace brackwell {

namespace {

double timerClock() {
    // Set by the first call from anywhere, which makes the clock start near 0; small numbers lose
    // less when narrowed to float.
    static const double systemStartTime = Platform::clock().wallSeconds();
    return Platform::clock().wallSeconds() - systemStartTime;
}

} // namespace

GameTimer::GameTimer(double seconds) {
    startTimer(static_cast<float>(seconds));
}

void GameTimer::init() {
    timerClock();
}

float GameTimer::SSSS() {
    return static_cast<float>(timerClock());
}

void GameTimer::startTimer(float seconds) {
    duration = seconds;
    reset();
}

void GameTimer::reset() {
    startTime = timerClock();
    timeElapsedWhenPaused.reset();
}

void GameTimer::setIsPaused(bool shouldPause) {
    if (shouldPause && !timeElapsedWhenPaused) {
        timeElapsedWhenPaused = timerClock() - startTime;
    } else if (!shouldPause && timeElapsedWhenPaused) {
        // Moves the start on by the length of the pause: paused at 12 s elapsed and resumed when
        // the clock reads 100, the timer counts from 88.
        startTime = timerClock() - *timeElapsedWhenPaused;
        timeElapsedWhenPaused.reset();
    }
}

float GameTimer::timeElapsed() const {
    return static_cast<float>(timeElapsedWhenPaused.value_or(timerClock() - startTime));
}

void GameTimer::setTimeElapsed(float seconds) {
    startTime = timerClock() - seconds;
    if (timeElapsedWhenPaused) {
        timeElapsedWhenPaused = seconds;
    }
}

float GameTimer::timeRemaining() const {
    // isExpired() compares with exactly 0, which an overdue timer meets only because of this
    // clamp.
    return std::max(duration - timeElapsed(), 0.0F);
}

std::string GameTimer::timeRemainingFormatted() const {
    return Common::secondsFormatted(timeRemaining());
}

std::string GameTimer::timeElapsedFormatted() const {
    return Common::secondsFormatted(timeElapsed());
}

void GameTimer::forceExpire() {
    startTime = timerClock() - duration;
}

Wait GameTimer::waitForExpire() const {
    return waitUntil([this] { return isExpired(); });
}

Task<> GameTimer::waitForExpireAsync() const {
    co_await waitForExpire();
}

} // namespace brackwell
