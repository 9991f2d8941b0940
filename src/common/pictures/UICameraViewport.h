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
    // Also as it starts, so that the first picture is drawn at the size that it keeps: a component switched on by a
    // task misses that frame's update.
    void start() override { update(); }
    void update() override;
};
