// Readies the drawing of rooms at its first draw, with a sprite of the page that every room uses, so that the first
// picture of a room waits for no shader. Put it where it is drawn while the app waits anyway.
#pragma once

#include "engine/render/DrawOrder.h"
#include "engine/render/Sprite.h"

namespace brackwell {

class MeshPreparer : public DrawComponent {
public:
    Sprite sprite;

    void draw(Painter& painter) override;

private:
    bool isPrepared = false;
};

} // namespace brackwell
