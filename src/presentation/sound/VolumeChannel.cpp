/*
 * Works out a channel's lowering from the clock alone, with no state to advance each frame.
 */
#include "presentation/sound/VolumeChannel.h"

#include <algorithm>
#include <cmath>

namespace brackwell {
namespace {

constexpr double DUCKING_TIME_ATTACK_SECONDS = 0.25;
constexpr double DUCKING_TIME_RELEASE_SECONDS = 0.5;
constexpr float INAUDIBLE_DIFFERENCE = 1e-6f;

float ramp(float from, float to, double progress) {
    return std::lerp(from, to, static_cast<float>(std::clamp(progress, 0.0, 1.0)));
}

} // namespace

std::optional<float> Sound::ChannelDucker::getVolume(double now) const {
    if (!unduckStartTime) {
        // With a multiplier of 0.5, the factor is 0.75 after 0.125 seconds; from 0.25 seconds on,
        // the clamp holds it at 0.5.
        return ramp(1, volumeMultiplier, (now - duckStartTime) / DUCKING_TIME_ATTACK_SECONDS);
    }
    float factor = ramp(volumeMultiplier, 1, (now - *unduckStartTime) / DUCKING_TIME_RELEASE_SECONDS);
    return std::abs(factor - 1) < INAUDIBLE_DIFFERENCE ? std::nullopt : std::optional(factor);
}

float Sound::VolumeChannel::getVolume(double now) {
    float volume = 1;
    // The predicate multiplies as well as selects, which works because erase_if calls it exactly
    // once per ducker. Two held at 0.5 give 0.25.
    std::erase_if(duckers, [&](const auto& ducker) {
        std::optional<float> factor = ducker->getVolume(now);
        volume *= factor.value_or(1);
        return !factor;
    });
    return volume;
}

} // namespace brackwell
