// The source of all time in the app. Tests and the driver install a virtual one, so nothing else may ask the
// operating system what time it is.
#pragma once

namespace brackwell {

class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since the app started. Never goes back, and runs on in the background.
    virtual double realSeconds() const = 0;

    // Seconds since 1970-01-01 00:00 UTC, as the device's owner has set them.
    virtual double wallSeconds() const = 0;

    // May end early, when something has come in that is best handled at once.
    virtual void sleep(double seconds) = 0;
};

} // namespace brackwell
