// Gives a template the handler playSound, so that a cue in an animation, or any other event, can play a sound.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class AnimationSound : public Component {
public:
    void playSound(const std::string& name);
};

} // namespace brackwell
