/*
 * Binds a clip's XML fields and opens its audio on demand.
 */
#include "presentation/sound/SoundDataClip.h"

#include "engine/core/Resources.h"
#include "engine/templates/Describe.h"
#include "platform/Platform.h"

namespace brackwell {

DESCRIBE(SoundDataClip) {
    FIELDS(name, clipPath, volume, isLoop, scriptCommand, channelName, abortChannelNames, abortFadeSeconds,
           duckChannelNames, duckMultiplier, volumeGroup, allowContinuePlay);
}

const std::shared_ptr<AudioClip>& SoundDataClip::clip() {
    // A failed load leaves the pointer null, so the next call tries again. An empty path gives
    // null without trying.
    if (!audio && !clipPath.empty()) {
        audio = Platform::audio().loadClip(Resources::locate(clipPath));
    }
    return audio;
}

} // namespace brackwell
