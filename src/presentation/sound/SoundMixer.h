// The working part of Sound: it starts clips on pooled audio sources, keeps them by channel, and each frame ducks
// and fades them and notices those that have ended.
#pragma once

#include "presentation/sound/PlayingSound.h"
#include "presentation/sound/VolumeChannel.h"

#include <deque>
#include <map>

namespace brackwell {

class SoundMixer {
public:
    explicit SoundMixer(const Sound& owner) : player(owner) {}
    ~SoundMixer();

    std::map<Sound::VolumeGroup, float> volumeGroupValues;

    Sound::Handle start(const std::shared_ptr<SoundDataClip>& clip, float volume,
                        const AudioSourceTemplate& sourceTemplate, Sound::FinishCallback finishCallback);
    void stopInChannel(Sound::Handle sound, bool isEndOfSound);
    void fadeSound(const Sound::Handle& sound, float seconds, float fadeTo, bool stopIfFadingToZero, bool isEndOfSound);
    void update();

    bool isChannelPlaying(const std::string& channelName);

private:
    struct Channel {
        std::string name;
        Sound::VolumeChannel volume;
        std::vector<Sound::Handle> playingSounds;
    };

    Channel& verifyVolumeChannel(const std::string& name);
    std::unique_ptr<AudioVoice> getAvailableSource(const AudioSourceTemplate& sourceTemplate);
    bool abortChannels(const SoundDataClip& clip);
    void duckChannels(Sound::PlayingSound& sound);
    void stepFade(const Sound::Handle& sound);

    const Sound& player;
    // A deque, because a finish callback may open a channel while another is being walked.
    std::deque<Channel> channels;
    std::map<const AudioSourceTemplate*, std::deque<std::unique_ptr<AudioVoice>>> sourcePools;
    // In samples.
    std::map<std::shared_ptr<SoundDataClip>, int> stoppedSoundTimes;
};

} // namespace brackwell
