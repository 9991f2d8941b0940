// Shows one node on narrow screens and another on wide ones. Either may be left out.
#pragma once

#include "presentation/layout/DynamicUIComponent.h"

namespace brackwell {

class DeviceAspectObjectSwitcher : public DynamicUIComponent {
public:
    Ref<Node> narrowObject;
    Ref<Node> wideObject;
    // From this aspect on, a screen is wide.
    float aspectRatioThreshold = 0;

    void refresh() override;
};

} // namespace brackwell
