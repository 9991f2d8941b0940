// Draws all the shapes beneath it as one mesh, lit by the lights beneath it. The picture is kept for as long as
// neither a shape nor the camera moves, so a room at rest costs one draw call. Sprites beneath it are drawn on top.
#pragma once

#include "engine/render/DrawOrder.h"

namespace brackwell {

class MeshRenderer;
class Shape;
enum class LightProbeUsage;

class MeshGroup : public DrawComponent {
public:
    // The light that falls on everything, from above and from below.
    Color skyLight;
    Color groundLight;

    MeshGroup();
    ~MeshGroup() override;

    // Gathers the shapes anew if any has moved, come or gone. Drawing does this; it needs no GL.
    void refreshMesh();
    void draw(Painter& painter) override;

private:
    struct Placed {
        Ref<Shape> shape;
        Mat4 placement;
        LightProbeUsage lightProbeUsage;
    };

    std::vector<Placed> gathered;
    std::unique_ptr<MeshRenderer> renderer;
};

} // namespace brackwell
