// Keeps its node at the world position of another.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class SyncPosition : public Component {
public:
    Ref<Node> syncTarget;

private:
    void lateUpdate() override;
};

} // namespace brackwell
