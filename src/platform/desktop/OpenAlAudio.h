// Sound through OpenAL. Short clips are decoded when first played and kept; long ones are streamed from their files.
#pragma once

#include "platform/Audio.h"

#include <vector>

struct ALCdevice;
struct ALCcontext;

namespace brackwell {

class OpenAlVoice;

class OpenAlAudio : public Audio {
public:
    static constexpr int LOOPBACK_SAMPLE_RATE = 44100;

    // Null when the machine has no audio device.
    static std::unique_ptr<OpenAlAudio> openDevice();

    // A device that plays nothing aloud, and whose voices move on only as far as mix() is asked for.
    static std::unique_ptr<OpenAlAudio> openLoopback();

    ~OpenAlAudio() override;
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;

    // The next mono samples of a loopback device.
    std::vector<float> mix(int sampleCount);

    std::shared_ptr<AudioClip> loadClip(const std::string& path) override;
    std::unique_ptr<AudioVoice> createVoice() override;
    float listenerVolume() const override { return masterVolume; }
    void setListenerVolume(float volume) override;
    void setPaused(bool isPaused) override;
    void update() override;

private:
    OpenAlAudio(ALCdevice* device, ALCcontext* context, bool isLoopback);
    static std::unique_ptr<OpenAlAudio> start(ALCdevice* device, const int* attributes);

    ALCdevice* device;
    ALCcontext* context;
    bool isLoopback;
    bool isHeld = false;
    float masterVolume = 1;
    std::vector<OpenAlVoice*> voices;
};

} // namespace brackwell
