// Gives an animation the handler by which it switches its node off at its end.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class DeactivateAnimator : public Component {
public:
    void deactivate();
};

} // namespace brackwell
