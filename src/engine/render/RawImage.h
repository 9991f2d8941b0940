// Shows a whole texture, such as a camera's output or a downloaded picture. Without one it shows nothing.
#pragma once

#include "engine/render/Graphic.h"

namespace brackwell {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    // The part that is shown, in fractions from the bottom-left corner. A negative side mirrors it.
    Rect uvRect{0, 0, 1, 1};
    bool preserveAspect = false;

    Vec2 preferredSize(float maxWidth = ANY_WIDTH) const override;
    void draw(Painter& painter) override;
    const Texture* shownTexture() const override { return texture.get(); }
};

} // namespace brackwell
