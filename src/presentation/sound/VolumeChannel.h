// Ducking: a sound lowers another channel by adding a ducker to it, and releases the ducker when it stops. Times
// are seconds on the real-time clock.
#pragma once

#include "presentation/sound/Sound.h"

#include <optional>

namespace brackwell {

class Sound::ChannelDucker {
public:
    ChannelDucker(float multiplier, double now) : volumeMultiplier(multiplier), duckStartTime(now) {}

    // The factor for the channel, or nothing once the release is over.
    std::optional<float> getVolume(double now) const;
    void stopDucking(double now) { unduckStartTime = now; }

private:
    float volumeMultiplier;
    double duckStartTime;
    std::optional<double> unduckStartTime;
};

class Sound::VolumeChannel {
public:
    void addDucker(std::shared_ptr<ChannelDucker> ducker) { duckers.push_back(std::move(ducker)); }
    // The product of the duckers' factors. Drops those that are over.
    float getVolume(double now);

private:
    std::vector<std::shared_ptr<ChannelDucker>> duckers;
};

} // namespace brackwell
