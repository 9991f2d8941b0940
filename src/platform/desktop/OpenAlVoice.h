// One OpenAL source, fed from its clip's file through a short queue of buffers. A loop is read straight across its
// seam, so it has no gap.
#pragma once

#include "platform/desktop/SoundFile.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <deque>
#include <vector>

namespace brackwell {

class OpenAlVoice;

// The open device. The service and its voices share it, so they may go in any order.
struct OpenAlOutput {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
    std::vector<OpenAlVoice*> voices;
};

class OpenAlVoice : public AudioVoice {
public:
    explicit OpenAlVoice(std::shared_ptr<OpenAlOutput> output);
    ~OpenAlVoice() override;
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;

    void setClip(std::shared_ptr<AudioClip> clip) override;
    void play() override;
    void stop() override;
    bool isPlaying() const override;
    int position() const override;
    void setPosition(int sample) override;
    float volume() const override { return gain; }
    void setVolume(float volume) override;
    void setPitch(float pitch) override;
    void setLooping(bool isLooping) override;

    // Swaps the buffers that have been played for new ones.
    void refill();

private:
    struct Chunk {
        ALuint buffer;
        int length;
    };

    int sourceValue(ALenum name) const;
    bool queueChunk();
    void dropChunk();

    std::shared_ptr<OpenAlOutput> output;
    ALuint source = 0;
    std::shared_ptr<SoundFile> file;
    SoundFile::Reader reader; // open while the voice plays
    std::deque<Chunk> chunks;
    int queueStart = 0; // the sample that the first chunk begins with
    bool isAllQueued = false;
    bool isLoop = false;
    float gain = 1;
};

} // namespace brackwell
