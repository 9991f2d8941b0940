// Sound output: clips, the voices that play them, and one listener volume over all. Without an audio device
// everything here still keeps time, silently.
#pragma once

#include <memory>
#include <string>

namespace brackwell {

// A sound file. Only its header is read until a voice plays it.
class AudioClip {
public:
    virtual ~AudioClip() = default;

    virtual int lengthInSamples() const = 0;
    virtual int sampleRate() const = 0;
    float lengthInSeconds() const { return static_cast<float>(lengthInSamples()) / static_cast<float>(sampleRate()); }
};

class AudioVoice {
public:
    virtual ~AudioVoice() = default;

    // Stops the voice and goes back to sample 0. Null takes the clip off.
    virtual void setClip(std::shared_ptr<AudioClip> clip) = 0;

    // Plays from position(). A voice that was stopped or has ended stands at 0.
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;

    // In samples. May be set before or after play().
    virtual int position() const = 0;
    virtual void setPosition(int sample) = 0;

    virtual float volume() const = 0;
    virtual void setVolume(float volume) = 0;
    virtual void setPitch(float pitch) = 0;
    virtual void setLooping(bool isLooping) = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    // A WAV, Ogg or FLAC file, by its full path. Null when it is missing or unreadable.
    virtual std::shared_ptr<AudioClip> loadClip(const std::string& path) = 0;

    virtual std::unique_ptr<AudioVoice> createVoice() = 0;

    virtual float listenerVolume() const = 0;
    virtual void setListenerVolume(float volume) = 0;

    // Holds every voice where it is, while the app is in the background.
    virtual void setPaused(bool isPaused) = 0;

    // Once a frame, by the engine.
    virtual void update() = 0;
};

} // namespace brackwell
