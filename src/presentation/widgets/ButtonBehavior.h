// Gives the button of its node a sound for a press and one for a click.
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "presentation/sound/SoundName.h"

namespace brackwell {

class Button;

class ButtonBehavior : public Component, public PointerDownHandler {
public:
    // Empty for none.
    SoundName downSound = "Button Down Minor";
    SoundName clickSound = "Button Click Minor";

private:
    void awake() override;
    void onPointerDown(const PointerEvent& event) override;

    Ref<Button> button;
};

} // namespace brackwell
