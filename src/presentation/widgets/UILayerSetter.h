// Moves its node to a layer of the interface once the layout around it has settled, without moving it on the screen.
#pragma once

#include "engine/scene/Component.h"
#include "presentation/widgets/Layers.h"

namespace brackwell {

class UILayerSetter : public Component {
public:
    // "uiLayer" in templates, where "layer" is the node's render layer.
    Layers::UI layer = Layers::UI::UI_0;
    bool setAsFirstSibling = false;

private:
    void start() override;
    Task<> moveWhenSettled();
};

} // namespace brackwell
