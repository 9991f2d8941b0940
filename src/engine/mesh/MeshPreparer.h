// Readies the drawing of rooms, a step for each frame in which it is drawn while it may, so that a room's first
// pictures wait for no shader. It shows nothing, and keeps nothing once it is done. Put it on a screen that a curtain
// uncovers: one step, the longest, it takes in the screen's third frame, whether it may or not, while the curtain
// barely moves.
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

    // Set it where the app stands idle.
    bool mayPrepare = true;

private:
    // Sampled as the pages of a room are, but small.
    Sprite page;
    std::unique_ptr<MeshRenderer> sample;
    bool isPrepared = false;
    bool isDone = false;
    int framesDrawn = 0;
};

} // namespace brackwell
