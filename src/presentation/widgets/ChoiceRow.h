// Makes the buttons beneath it a choice of one: tabs, filters, kinds of game. The chosen button is the one that is not
// interactable, so its disabled look is its chosen look.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace brackwell {

class ChoiceRow : public Component {
public:
    static constexpr int NONE = -1;

    // With the button's place in tree order. Only for a tap, by when that button already shows as chosen.
    Event<int> onChosen;

    int chosen() const { return chosenIndex; }
    void select(int index);

private:
    DESCRIBED;

    void awake() override;

    int chosenIndex = NONE;
};

} // namespace brackwell
