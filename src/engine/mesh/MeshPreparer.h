// Readies the drawing of rooms, a step for each frame in which it is drawn, so that a room's first pictures wait for
// no shader. It shows nothing, and keeps nothing once it is done: switch it on where the app stands idle.
#pragma once

#include "engine/render/DrawOrder.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace brackwell {

class MeshRenderer;

class MeshPreparer : public DrawComponent {
public:
    MeshPreparer();
    ~MeshPreparer() override;

    void draw(Painter& painter) override;

private:
    // Sampled as the pages of a room are, but small.
    Sprite page;
    std::unique_ptr<MeshRenderer> sample;
    bool isPrepared = false;
    bool isDone = false;
};

} // namespace brackwell
