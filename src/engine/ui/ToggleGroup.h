// Lets at most one of its toggles be on: those beneath it, and those that name it.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Toggle;

class ToggleGroup : public Component {
public:
    // Whether a click may switch off the toggle that is on.
    bool allowSwitchOff = false;

    const std::vector<Ref<Toggle>>& toggles() const { return members; }

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> members;
};

} // namespace brackwell
