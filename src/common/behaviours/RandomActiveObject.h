// Shows one of several nodes, picked at random when it is created, and hides the others.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class RandomActiveObject : public Component {
public:
    std::vector<Ref<Node>> objects;

private:
    void awake() override;
};

} // namespace brackwell
