// A control that a click switches on or off. It shows its state by the nodes that its template lists for each.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace brackwell {

class ToggleGroup;

class Toggle : public Control, public PointerClickHandler {
public:
    Event<bool> onChanged;

    Toggle();

    bool isOn() const { return on; }
    void setIsOn(bool value) { change(value, true); }
    void setIsOnWithoutNotify(bool value) { change(value, false); }
    // The one that the template names, or else the nearest one above.
    ToggleGroup* group() const;

private:
    DESCRIBED;

    void awake() override;
    void onPointerClick(const PointerEvent& event) override;
    void change(bool value, bool doNotify);
    void showState() const;

    bool on = false;
    Ref<ToggleGroup> namedGroup;
    std::vector<Ref<Node>> whileOn;
    std::vector<Ref<Node>> whileOff;
};

} // namespace brackwell
