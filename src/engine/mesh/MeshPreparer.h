// Readies the drawing of rooms while the screen that holds it stands idle, a step a frame, so that a room's first
// pictures wait for no shader. It shows nothing, and keeps nothing once it is done.
#pragma once

#include "engine/render/DrawOrder.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <optional>

namespace brackwell {

class MeshRenderer;

class MeshPreparer : public DrawComponent {
public:
    // After it was first drawn: time for the screen to have finished its own first pictures.
    float delaySeconds = 1;

    MeshPreparer();
    ~MeshPreparer() override;

    void draw(Painter& painter) override;

private:
    // Sampled as the pages of a room are, but small.
    Sprite page;
    std::optional<double> firstDrawTime;
    std::unique_ptr<MeshRenderer> sample;
    bool isDone = false;
};

} // namespace brackwell
