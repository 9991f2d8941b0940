// One audio clip and how it plays: its channel, the channels that it cuts off or lowers, and its volume group.
#pragma once

#include "platform/Audio.h"
#include "presentation/sound/Sound.h"
#include "presentation/sound/SoundData.h"

#include <vector>

namespace brackwell {

class SoundDataClip : public SoundData {
public:
    // Among the resources.
    std::string clipPath;
    float volume = 1;
    bool isLoop = false;
    // Run each time the clip starts.
    std::string scriptCommand;
    std::string channelName = "general";
    std::vector<std::string> abortChannelNames;
    // How long the aborted sounds take to fade out, and this clip to fade in over them.
    float abortFadeSeconds = 0;
    std::vector<std::string> duckChannelNames;
    float duckMultiplier = 0.5f;
    Sound::VolumeGroup volumeGroup = Sound::VolumeGroup::SOUNDS;
    // Whether a clip that was stopped early goes on from there the next time.
    bool allowContinuePlay = false;

    std::shared_ptr<SoundData> getClip() override { return shared_from_this(); }

    // Opened on first use, so that start-up does not open hundreds of files. Null when the file can't be read.
    const std::shared_ptr<AudioClip>& clip();

private:
    std::shared_ptr<AudioClip> audio;
};

} // namespace brackwell
