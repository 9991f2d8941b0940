/*
 * Holds the handle of the sound it started; assigning the null that Sound::stop returns lets the
 * next enabling start it again.
 */
#include "presentation/sound/EnabledSoundPlayer.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(EnabledSoundPlayer) {
    FIELDS(soundName);
}

void EnabledSoundPlayer::onEnable() {
    if (!playingSound) {
        playingSound = Sound::play(soundName);
    }
}

void EnabledSoundPlayer::onDisable() {
    playingSound = Sound::stop(playingSound);
}

} // namespace brackwell
