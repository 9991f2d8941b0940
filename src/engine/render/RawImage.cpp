/*
 * Stretches the part of a texture that uvRect picks over the graphic's bounds, or over the largest
 * fit with that part's proportions.
 */
#include "engine/render/RawImage.h"

#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(RawImage) {
    BASE(Graphic);
    FIELDS(preserveAspect);
}

Vec2 RawImage::preferredSize(float /*maxWidth*/) const {
    return texture ? Vec2(texture->size()) * glm::abs(uvRect.size()) : Vec2(0);
}

void RawImage::draw(Painter& painter) {
    const Rect rect = preserveAspect ? fitInside(bounds(), preferredSize()) : bounds();
    if (texture && isShowing(painter, rect)) {
        const Rect whole = texture->wholeArea();
        // Fractions are scaled into the texture's own area: if that runs from 0 to 0.5, 0.5
        // becomes 0.25.
        const Rect area =
            Rect::fromCorners(whole.min() + whole.size() * uvRect.min(), whole.min() + whole.size() * uvRect.max());
        painter.drawRect({texture.get()}, rect, area, color);
    }
}

} // namespace brackwell
