// Lets at most one of its toggles be on: those beneath it, and those that name it. A click never switches off the one
// that is on.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Toggle;

class ToggleGroup : public Component {
public:
    const std::vector<Ref<Toggle>>& toggles() const { return members; }

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> members;
};

} // namespace brackwell
