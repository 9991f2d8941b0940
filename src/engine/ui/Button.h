// A control that is clicked. Unless its template says otherwise, it shrinks and darkens a little while pressed.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace brackwell {

class Button : public Control, public PointerClickHandler {
public:
    Event<> onClick;

    Button();

private:
    void onPointerClick(const PointerEvent& event) override;
};

} // namespace brackwell
