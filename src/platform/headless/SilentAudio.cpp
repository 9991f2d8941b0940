/*
 * Works out where each voice would be in its clip from time alone, with no sample ever played. A
 * voice holds a starting sample and a starting time, and derives its position from the seconds
 * played since. All voices read playedSeconds(), which stands still during a pause, so pausing
 * needs no work in the voices.
 */
#include "platform/headless/SilentAudio.h"

#include "platform/desktop/SoundFile.h"

#include <algorithm>
#include <cmath>

namespace brackwell {
namespace {

class SilentVoice : public AudioVoice {
public:
    explicit SilentVoice(const SilentAudio& audio) : audio(audio) {}

    void setClip(std::shared_ptr<AudioClip> newClip) override {
        stop();
        clip = std::move(newClip);
    }
    void play() override {
        // A voice that is already playing carries on from where it is, and one that has run out
        // begins again at 0.
        restartCount();
        isStarted = clip != nullptr;
    }
    void stop() override {
        isStarted = false;
        startSample = 0;
    }
    // isStarted is true only while there is a clip, so testing it first keeps reachedSample() from
    // using a null one.
    bool isPlaying() const override { return isStarted && (isLoop || reachedSample() < clip->lengthInSamples()); }
    int position() const override {
        if (!isStarted) {
            return startSample;
        }
        // A loop wraps round: sample 50000 of a clip of 44100 is position 5900. A clip that has
        // run out reports 0.
        return isPlaying() ? static_cast<int>(std::fmod(reachedSample(), clip->lengthInSamples())) : 0;
    }
    void setPosition(int sample) override {
        restartCount();
        startSample = clip ? std::clamp(sample, 0, clip->lengthInSamples()) : 0;
    }
    float volume() const override { return gain; }
    void setVolume(float volume) override { gain = std::clamp(volume, 0.0f, 1.0f); }
    void setPitch(float pitch) override {
        restartCount();
        speed = pitch;
    }
    void setLooping(bool isLooping) override {
        restartCount();
        isLoop = isLooping;
    }

private:
    double reachedSample() const {
        // Rounded because the cast in position() cuts off fractions, and would lose a sample when
        // the product falls just short.
        return startSample + std::round((audio.playedSeconds() - startTime) * speed * clip->sampleRate());
    }
    // Counts on from here and now, so that a change applies only to what is still to come.
    void restartCount() {
        // Both readings need the old start, so they come before it is overwritten. At 1000 samples
        // a second, doubling the speed after 2 seconds starts again from 2000, and a second later
        // gives 4000, not 6000.
        const int sample = position();
        isStarted = isPlaying();
        startSample = sample;
        startTime = audio.playedSeconds();
    }

    const SilentAudio& audio;
    std::shared_ptr<AudioClip> clip;
    double startTime = 0;
    int startSample = 0;
    bool isStarted = false;
    bool isLoop = false;
    float gain = 1;
    float speed = 1;
};

} // namespace

std::shared_ptr<AudioClip> SilentAudio::loadClip(const std::string& path) {
    return SoundFile::find(path);
}

std::unique_ptr<AudioVoice> SilentAudio::createVoice() {
    return std::make_unique<SilentVoice>(*this);
}

void SilentAudio::setPaused(bool isPaused) {
    // Must run before pauseStart changes, as playedSeconds() reads it. Paused at 10 and resumed at
    // 14, pausedSeconds becomes 4, so at 15 the played time is 11. Pausing twice does no harm to
    // the count.
    pausedSeconds = clock.realSeconds() - playedSeconds();
    pauseStart = isPaused ? std::optional(clock.realSeconds()) : std::nullopt;
}

double SilentAudio::playedSeconds() const {
    return pauseStart.value_or(clock.realSeconds()) - pausedSeconds;
}

} // namespace brackwell
