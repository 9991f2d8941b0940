// Keeps its node, which fills the screen, clear of notches and system bars.
#pragma once

#include "presentation/layout/DynamicUIComponent.h"

namespace brackwell {

class NotchedUIRectViewport : public DynamicUIComponent {
public:
    void refresh() override;
};

} // namespace brackwell
