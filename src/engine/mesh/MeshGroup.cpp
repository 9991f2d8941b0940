/*
 * Gathers the shapes beneath a node into the renderer's mesh and paints the picture that the
 * renderer makes of it. Preparing and drawing both begin with refreshMesh, which rebuilds only
 * when the shapes differ from those noted at the last gathering, so whichever comes first does the
 * work for the rest.
 */
#include "engine/mesh/MeshGroup.h"

#include "engine/mesh/Light.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Shape.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Describe.h"

#include <algorithm>

namespace brackwell {

DESCRIBE(Light) {
    FIELDS(isBeam, color, intensity, range);
}

DESCRIBE(MeshGroup) {
    FIELDS(skyLight, groundLight);
}

MeshGroup::MeshGroup() : renderer(std::make_unique<MeshRenderer>()) {
    ++living;
}

MeshGroup::~MeshGroup() {
    --living;
}

void MeshGroup::refreshMesh() {
    const std::vector<Shape*> shapes = node().getComponentsInChildren<Shape>();
    // Shapes are compared place by place, so a new order rebuilds the mesh too. A change within a
    // shape that leaves these three alone does not.
    const auto isUnchanged = [](const Placed& placed, const Shape* shape) {
        return placed.shape.get() == shape && placed.placement == shape->node().worldMatrix() &&
               placed.lightProbeUsage == shape->lightProbeUsage;
    };
    if (std::ranges::equal(gathered, shapes, isUnchanged)) {
        return;
    }
    gathered.clear();
    Mesh& mesh = renderer->startNewMesh();
    for (Shape* shape : shapes) {
        gathered.push_back({shape, shape->node().worldMatrix(), shape->lightProbeUsage});
        // The mesh applies both settings as points are added, so they have to be in place before
        // addTo.
        mesh.lightProbeUsage = shape->lightProbeUsage;
        mesh.setPlacement(gathered.back().placement);
        shape->addTo(mesh);
    }
}

void MeshGroup::prepare() {
    refreshMesh();
    if (Renderer::framesShown() > 0) {
        renderer->prepare(lighting());
    }
}

void MeshGroup::preparePages() {
    refreshMesh();
    if (Renderer::framesShown() > 0) {
        renderer->preparePages();
    }
}

void MeshGroup::draw(Painter& painter) {
    refreshMesh();
    painter.flush();
    Texture& picture = renderer->picture(painter.worldToClip(), painter.pixelSize(), lighting());
    // Taken after picture, which is what issues these calls; a picture that was kept adds none.
    painter.countDrawCalls(renderer->takeDrawCalls());
    painter.fillViewport(picture);
}

MeshRenderer::Lighting MeshGroup::lighting() const {
    return {skyLight, groundLight, node().getComponentsInChildren<Light>()};
}

} // namespace brackwell
