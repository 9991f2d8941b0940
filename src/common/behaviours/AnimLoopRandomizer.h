// Starts the animator of its node at a random point of its cycle, so that copies of one looping animation do not
// move in step.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class AnimLoopRandomizer : public Component {
private:
    void awake() override;
};

} // namespace brackwell
