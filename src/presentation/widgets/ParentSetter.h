// Moves its node under another parent when it is created, without moving it on the screen.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class ParentSetter : public Component {
public:
    Ref<Node> parent;
    bool setAsFirstSibling = false;

    static void move(Node& node, Node& newParent, bool isFirstSibling);

private:
    void awake() override;
};

} // namespace brackwell
