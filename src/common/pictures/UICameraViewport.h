// Confines a camera's output to the part of the screen between two markers of the UI, so that a 3D view can sit in
// a flat frame.
#pragma once

#include "engine/render/Camera.h"

class UICameraViewport : public brackwell::Component {
public:
    brackwell::Ref<brackwell::Camera> uiCamera;
    brackwell::Ref<brackwell::Camera> viewportCamera;
    brackwell::Ref<brackwell::Node> topLeft;
    brackwell::Ref<brackwell::Node> bottomRight;
    // In fractions of the screen.
    brackwell::Rect viewRect;

private:
    void update() override;
};
