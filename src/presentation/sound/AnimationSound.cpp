/*
 * Passes the name given by a template's event straight to Sound::play, dropping the handle.
 */
#include "presentation/sound/AnimationSound.h"

#include "engine/templates/Describe.h"
#include "presentation/sound/Sound.h"

namespace brackwell {

DESCRIBE(AnimationSound) {
    HANDLERS(playSound);
}

void AnimationSound::playSound(const std::string& name) {
    Sound::play(name);
}

} // namespace brackwell
