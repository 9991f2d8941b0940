// A button in one of the developer panel's pickers, which switches the device to its player.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Label;

class DevPanelPlayerButton : public Component {
public:
    // The caption is rich text.
    void init(std::string id, const std::string& caption);
    void click();

private:
    DESCRIBED;

    Ref<Label> label;
    std::string playerId;
};

} // namespace brackwell
