// Holds a tablet variant and a small-device variant of a piece of interface. It destroys the one that this device
// does not need, and keeps the other hidden until showCurrent.
#pragma once

#include "presentation/widgets/SwitchableUI.h"

namespace brackwell {

class DeviceUISwitcher : public Component {
public:
    Ref<SwitchableUI> tabletScript;
    Ref<SwitchableUI> smallDeviceScript;

    SwitchableUI* current() const;
    void hideBoth();
    SwitchableUI* showCurrent();

private:
    void awake() override;

    bool didShowCurrent = false;
    // Kept from the first choice: resizing the window must not turn it to the variant that has gone.
    std::optional<bool> isSmallDevice;
};

} // namespace brackwell
