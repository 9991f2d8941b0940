// A countdown that also serves as a stopwatch. It reads the wall clock, so it runs on while the app is in the
// background, unless it is paused. Expiry is not an event: ask, or wait for it.
#pragma once

#include "engine/core/Task.h"

#include <optional>
#include <string>

namespace brackwell {

class GameTimer {
public:
    // Starts now.
    explicit GameTimer(double seconds);

    // Fixes the zero point of the timer clock, if no timer has done so yet.
    static void init();
    // The timer clock: seconds since that point.
    static float SSSS();

    // Both restart now and leave the timer running.
    void startTimer(float seconds);
    void reset();

    bool isPaused() const { return timeElapsedWhenPaused.has_value(); }
    void setIsPaused(bool shouldPause);

    float timeSeconds() const { return duration; }
    float timeElapsed() const;
    void setTimeElapsed(float seconds);
    // Passes 1 after expiry.
    float timeElapsedNormalized() const { return timeElapsed() / duration; }
    // Never below 0.
    float timeRemaining() const;
    bool isExpired() const { return timeRemaining() == 0; }

    std::string timeRemainingFormatted() const;
    std::string timeElapsedFormatted() const;

    void addSeconds(float timeDiff) { duration += timeDiff; }
    void removeSeconds(float timeDiff) { duration -= timeDiff; }
    // Has no effect on a paused timer.
    void forceExpire();

    // Both ask now and then once a frame. The timer must outlive the wait; the first form ends with the task that
    // awaits it, so it is the one for a timer that is a member of that task's owner.
    Wait waitForExpire() const;
    Task<> waitForExpireAsync() const;

private:
    // In double precision, so that a timer is as exact after days in the background as at start-up.
    double startTime = 0;
    float duration = 0;
    std::optional<double> timeElapsedWhenPaused;
};

} // namespace brackwell
