// The body of a book: a rounded spine that carries the sprite, two covers, and the top edge of the pages. It stands
// to the right of its node's origin, with the spine towards the viewer. What a shelf always hides is left out.
#pragma once

#include "engine/mesh/Shape.h"

namespace brackwell {

class BookModel : public Shape {
public:
    Vec3 extent{1};
    // How far the middle of the spine stands out.
    float bulge = 0;
    Sprite pagesSprite;
    Sprite coverSprite;

    void addTo(Mesh& mesh) const override;
};

} // namespace brackwell
