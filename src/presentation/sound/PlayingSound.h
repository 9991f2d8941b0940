// One playing clip, as a Sound::Handle names it. It may be kept after the sound has ended.
#pragma once

#include "presentation/sound/SoundDataClip.h"

#include <optional>

namespace brackwell {

class Sound::PlayingSound {
public:
    std::shared_ptr<SoundDataClip> clipData;

    bool isPlaying() const { return source && source->isPlaying(); }

    // A factor from 0 to 1, on top of the clip's, the group's and the channel's.
    float volume() const { return extraVolume; }
    void setVolume(float volume);

    // A negative channel volume stands for the one given last.
    void refreshVolume(float channelVolume);

private:
    friend class brackwell::SoundMixer;

    struct Fade {
        float seconds = 0;
        float startVolume = 0;
        int startFrame = 0;
        bool isEndOfSound = false;
        float elapsed = 0;
        // A second fade changes only these.
        float fadeTo = 0;
        float goalVolume = 0;
        bool stopIfFadingToZero = true;
    };

    // Empty once the sound has stopped.
    std::unique_ptr<AudioVoice> source;
    const AudioSourceTemplate* audioSourceTemplate = nullptr;
    std::vector<std::shared_ptr<ChannelDucker>> duckers;
    FinishCallback finishCallback;
    std::optional<Fade> fade;
    float fullVolume = 1;
    float lastChannelVolume = 1;
    float extraVolume = 1;
};

} // namespace brackwell
