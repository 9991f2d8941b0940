// Draws all the shapes beneath it as one mesh, lit by the lights beneath it. The picture is kept for as long as
// neither a shape nor the camera moves, so a room at rest costs one draw call. Sprites beneath it are drawn on top.
#pragma once

#include "engine/mesh/MeshRenderer.h"
#include "engine/render/DrawOrder.h"

namespace brackwell {

class Shape;
enum class LightProbeUsage;

class MeshGroup : public DrawComponent {
public:
    // The light that falls on everything, from above and from below.
    Color skyLight;
    Color groundLight;

    MeshGroup();
    ~MeshGroup() override;

    // How many there are, shown or being readied.
    static int liveCount() { return living; }

    // Gathers the shapes anew if any has moved, come or gone. Drawing does this; it needs no GL.
    void refreshMesh();
    // Does all that the first drawing of new shapes would but the drawing itself, for a frame before they are seen.
    // Before the app has drawn anything there is no GL yet, and it only gathers them.
    void prepare();
    // Its first part alone, for a frame before that: gathers them and uploads the pages that they are drawn with.
    void preparePages();
    void draw(Painter& painter) override;

private:
    struct Placed {
        Ref<Shape> shape;
        Mat4 placement;
        LightProbeUsage lightProbeUsage;
    };

    MeshRenderer::Lighting lighting() const;

    static inline int living = 0;

    std::vector<Placed> gathered;
    std::unique_ptr<MeshRenderer> renderer;
};

} // namespace brackwell
