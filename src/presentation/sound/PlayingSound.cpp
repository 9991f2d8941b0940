#include "presentation/sound/PlayingSound.h"

#include <algorithm>

namespace brackwell {

void Sound::PlayingSound::setVolume(float volume) {
    extraVolume = std::clamp(volume, 0.f, 1.f);
    refreshVolume(-1);
}

void Sound::PlayingSound::refreshVolume(float channelVolume) {
    if (channelVolume >= 0) {
        lastChannelVolume = channelVolume;
    }
    // A fade sets the volume itself. The device mixes on its own thread, and would catch any value set in between.
    if (source && !fade) {
        source->setVolume(lastChannelVolume * getGroupVolume(clipData->volumeGroup) * extraVolume * fullVolume);
    }
}

} // namespace brackwell
