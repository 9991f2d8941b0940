// Sound without a device. Its voices play nothing, but move along their clips on the platform's clock, so whatever
// waits for a sound to end goes on as it should.
#pragma once

#include "platform/Audio.h"
#include "platform/Clock.h"

#include <optional>

namespace brackwell {

class SilentAudio : public Audio {
public:
    explicit SilentAudio(const Clock& clock) : clock(clock) {}

    std::shared_ptr<AudioClip> loadClip(const std::string& path) override;
    std::unique_ptr<AudioVoice> createVoice() override;
    float listenerVolume() const override { return masterVolume; }
    void setListenerVolume(float volume) override { masterVolume = volume; }
    void setPaused(bool isPaused) override;
    void update() override {}

    // The clock's time, less the time spent paused.
    double playedSeconds() const;

private:
    const Clock& clock;
    float masterVolume = 1;
    double pausedSeconds = 0;
    std::optional<double> pauseStart;
};

} // namespace brackwell
