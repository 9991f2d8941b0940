// Sound through OpenAL. Every voice streams its clip from the file, a second ahead, so no clip is held in memory.
#pragma once

#include "platform/Audio.h"

#include <vector>

namespace brackwell {

struct OpenAlOutput;

class OpenAlAudio : public Audio {
public:
    static constexpr int LOOPBACK_SAMPLE_RATE = 44100;

    // Null when the machine has no audio device.
    static std::unique_ptr<OpenAlAudio> openDevice();

    // A device that plays nothing aloud, and whose voices move on only as far as mix() is asked for.
    static std::unique_ptr<OpenAlAudio> openLoopback();

    explicit OpenAlAudio(std::shared_ptr<OpenAlOutput> output) : output(std::move(output)) {}

    // The next mono samples of a loopback device.
    std::vector<float> mix(int sampleCount);

    std::shared_ptr<AudioClip> loadClip(const std::string& path) override;
    std::unique_ptr<AudioVoice> createVoice() override;
    float listenerVolume() const override { return masterVolume; }
    void setListenerVolume(float volume) override;
    void setPaused(bool isPaused) override;
    void update() override;

private:
    std::shared_ptr<OpenAlOutput> output;
    float masterVolume = 1;
    bool isHeld = false;
};

} // namespace brackwell
