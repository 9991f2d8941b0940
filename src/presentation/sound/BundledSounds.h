// Sound assets that a screen brings along, as <Clip> and <Set> children of this component. They can be played by
// name for as long as the screen exists.
#pragma once

#include "presentation/sound/SoundCatalogue.h"

namespace brackwell {

class BundledSounds : public Component {
private:
    DESCRIBED;

    void awake() override;
    void onDestroy() override;
    void onApplicationQuit() override { isQuitting = true; }

    SoundCatalogue catalogue;
    std::vector<std::shared_ptr<SoundData>> sounds;
    bool isQuitting = false;
};

} // namespace brackwell
