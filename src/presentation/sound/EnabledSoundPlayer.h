// Starts a sound when its object is switched on, and stops it when the object is switched off.
#pragma once

#include "presentation/sound/Sound.h"

namespace brackwell {

class EnabledSoundPlayer : public Component {
public:
    // Not a SoundName, since it may belong to a BundledSounds that has yet to wake.
    std::string soundName;

private:
    void onEnable() override;
    void onDisable() override;

    Sound::Handle playingSound;
};

} // namespace brackwell
