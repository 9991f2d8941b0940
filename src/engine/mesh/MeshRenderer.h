// The GL side of a MeshGroup: it draws a mesh into a texture, with light worked out at the vertices and one shadow
// map. It redoes only what is out of date.
#pragma once

#include "engine/mesh/Mesh.h"
#include "engine/render/RenderTexture.h"

#include <utility>

namespace brackwell {

class Light;

class MeshRenderer {
public:
    struct Lighting {
        Color sky;
        Color ground;
        std::vector<Light*> lights;
    };

    // A tiny mesh of every pass, with and without this sprite, for readying the drawing of meshes: the software
    // renderer makes a shader's machine code at its first draw with each kind of target and texture. Its first picture
    // and the bands of its still are then drawn in every way that those of a room are.
    static std::unique_ptr<MeshRenderer> sample(const Sprite& sprite);
    // Compiles the shaders that every room shares, if no room has yet.
    static void linkPrograms();
    // Has the driver make its code for smoothing a still, once in a run. The software renderer makes it at the first
    // smoothing of any size, and takes tens of milliseconds: this is for a frame whose pause goes unseen.
    static void readySmoothing();

    // Empty, for the caller to fill.
    Mesh& startNewMesh();
    // Uploads the pages of sprites that the mesh is drawn with. Without a GPU that takes as long as the rest of
    // `prepare`, so a frame of its own can take it off that one's hands.
    void preparePages();
    // Readies all that the next picture needs but the drawing: the mesh's buffers, its shadow map and its pages. Each
    // takes a good part of a frame without a GPU, so a frame before the first picture can take them off its hands.
    void prepare(const Lighting& lighting);
    // The current render target stays current.
    Texture& picture(const Mat4& worldToClip, IVec2 size, const Lighting& lighting);
    int takeDrawCalls() { return std::exchange(drawCalls, 0); }
    // Whether the picture has its smooth edges.
    bool isStill() const { return isStillCurrent; }

private:
    static constexpr int SHADOW_MAP_SIZE = 1024;

    void createObjects();
    // Leaves the mesh's vertex array bound, with depth and culling on.
    void bindMesh(const Lighting& lighting);
    void upload();
    void drawShadowMap(const Mat4& worldToBeam);
    // Rows of the picture, in bands counted from the bottom: the first and one past the last.
    struct Bands {
        int first;
        int end;
    };

    void drawLit(RenderTexture& target, const Mat4& worldToClip, const Lighting& lighting, Bands bands);
    // Draws the lit mesh into `rows` of the target's framebuffer, which begins `rowsBeneath` rows above the bottom of
    // the picture.
    void drawRows(RenderTexture& target, const Mat4& worldToClip, const Lighting& lighting, RenderTexture::Rows rows,
                  int rowsBeneath);
    void drawBatch(const Mesh::Batch& batch, size_t& firstIndex);

    Mesh mesh;
    // Whether the picture is out of date, and whether the buffers and the shadow map are.
    bool isMeshNew = true;
    bool isMeshUploaded = false;
    int drawCalls = 0;

    // Smooth edges cost several times as much without a GPU, and go unseen in motion: only a still has them. A change
    // is shown at once without them, and the still follows over the next frames, unless a picture is being taken.
    std::unique_ptr<RenderTexture> moving, still;
    bool isStillCurrent = false;
    int stillBandsDrawn = 0;
    Mat4 lastWorldToClip{0};

    BitmapTexture noSprite{Bitmap::blank(1, 1)};
    GlObject vertexArray, vertexBuffer, indexBuffer;
    GlObject shadowMap, shadowFramebuffer;
    int shadowMapSize = SHADOW_MAP_SIZE;
};

} // namespace brackwell
