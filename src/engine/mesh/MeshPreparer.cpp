#include "engine/mesh/MeshPreparer.h"

#include "engine/mesh/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(MeshPreparer) {
    FIELDS(sprite);
}

void MeshPreparer::draw(Painter& painter) {
    if (!std::exchange(isPrepared, true)) {
        painter.flush();
        MeshRenderer::prepare(sprite);
    }
}

} // namespace brackwell
