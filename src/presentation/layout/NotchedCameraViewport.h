// Confines the camera on its node to the part of the screen that is clear of notches and system bars.
#pragma once

#include "presentation/layout/NotchedUIRectViewport.h"

namespace brackwell {

class NotchedCameraViewport : public DynamicUIComponent {
public:
    float baseFieldOfView = 30;
    // When set, the camera moves in front of the middle of this.
    Ref<NotchedUIRectViewport> centerOnUIViewport;
    // Narrows the field of view along with the viewport, so that things keep their size on screen.
    bool fixedWidthInsteadOfHeight = false;

    void refresh() override;
};

} // namespace brackwell
