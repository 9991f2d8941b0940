/*
 * Draws a mesh into textures of its own and hands back the one that holds the current picture.
 * startNewMesh marks the mesh as new, the next prepare or picture uploads it and draws its shadow
 * map through bindMesh, and picture draws it lit. While the view or the mesh changes, the picture
 * comes from the quick target named moving; once they rest, the smoother still is filled band by
 * band and then returned with no more drawing. The drawing relies on the order of the mesh's
 * batches, which share one index buffer.
 */
#include "engine/mesh/MeshRenderer.h"

#include "engine/mesh/Light.h"
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <array>

namespace brackwell {
namespace {

// As much a power of two as the real one, which is what the machine code depends on.
constexpr int SAMPLE_SHADOW_MAP_SIZE = 16;
constexpr int STILL_SAMPLES = 4;
// The still takes this many frames to fill. drawLit also counts in these bands for a target that
// is not itself divided.
constexpr int STILL_BANDS = 4;
// Has to match the array sizes and the loop bound in the lit vertex shader.
constexpr size_t MAX_LAMPS = 6;

// The light is worked out at each vertex and blended across the triangle; only the shadow is
// looked up for each pixel. A lamp fades with the square of the nearness, so at half its range a
// quarter is left. The 0.35 lets its light wrap round: a face at right angles to the lamp still
// gets 0.35 of it. A glow of 1 makes softLight 1 and takes the beam away, so the surface shows its
// own colour. The colour leaves multiplied by its alpha, as the blending in drawRows needs.
constexpr const char* LIT_VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in vec2 glowAndShine;
layout(location = 5) in float probeLight;
uniform mat4 worldToClip, worldToBeam;
uniform vec3 eye, sky, ground, beamColor, toBeam;
uniform vec4 lampPlaces[6];
uniform vec3 lampColors[6];
centroid out vec2 uv;
flat out vec4 color;
centroid out vec3 softLight;
centroid out vec4 beamLight;
out vec3 shadowPlace;
void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    uv = vertexUv;
    color = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a);
    vec3 normal = normalize(vertexNormal);

    vec3 light = mix(ground, sky, normal.y * 0.5 + 0.5) * probeLight;
    for (int i = 0; i < 6; ++i) {
        vec3 toLamp = lampPlaces[i].xyz - position;
        float nearness = max(1.0 - length(toLamp) / lampPlaces[i].w, 0.0);
        light += lampColors[i] * nearness * nearness * max(dot(normal, normalize(toLamp)) * 0.65 + 0.35, 0.0);
    }
    softLight = mix(light, vec3(1.0), glowAndShine.x);

    // Looking the shadow up a little off the surface keeps a surface from shading itself.
    vec3 inBeam = (worldToBeam * vec4(position + normal * 0.014, 1.0)).xyz;
    shadowPlace = inBeam * 0.5 + vec3(0.5, 0.5, 0.4997);
    float strength = (1.0 - smoothstep(0.35, 1.0, length(inBeam.xy))) * (1.0 - glowAndShine.x);
    float highlight = pow(max(dot(normal, normalize(toBeam + normalize(eye - position))), 0.0), 14.0);
    beamLight = vec4(beamColor * max(dot(normal, toBeam), 0.0), highlight * glowAndShine.y) * strength;
})";

// The texel counts as already multiplied by its alpha, so the sum lays the sprite over the colour.
// The shadow scales the beam's light and its highlight together and leaves softLight alone, so a
// shadowed surface still has the light of the lamps and the sky.
constexpr const char* LIT_FRAGMENT_SHADER = R"(
uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
centroid in vec2 uv;
flat in vec4 color;
centroid in vec3 softLight;
centroid in vec4 beamLight;
in vec3 shadowPlace;
out vec4 result;
void main() {
    vec4 texel = texture(picture, uv, -0.4);
    vec4 surface = texel + color * (1.0 - texel.a);
    vec4 beam = beamLight * texture(shadowMap, shadowPlace);
    result = vec4(surface.rgb * (softLight + beam.rgb) + (surface.rgb + 0.5 * surface.a) * 0.6 * beam.a, surface.a);
})";

// It needs location 0 alone, so it can draw from the same vertex array as the lit program.
constexpr const char* SHADOW_VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
uniform mat4 worldToBeam;
void main() { gl_Position = worldToBeam * vec4(position, 1.0); })";

// Puts back the render target, and the state on which flat drawing relies.
class TargetRestorer {
public:
    TargetRestorer() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        glGetIntegerv(GL_SCISSOR_BOX, scissor.data());
        // Clearing obeys the scissor too, so one left on would cut off part of the shadow map.
        glDisable(GL_SCISSOR_TEST);
    }
    TargetRestorer(const TargetRestorer&) = delete;
    TargetRestorer& operator=(const TargetRestorer&) = delete;
    ~TargetRestorer() {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
        if (hadScissor) {
            glEnable(GL_SCISSOR_TEST);
        }
    }

private:
    GLint framebuffer = 0;
    std::array<GLint, 4> viewport{};
    std::array<GLint, 4> scissor{};
    // Read as a member initializer, which runs before the constructor's body turns the test off.
    bool hadScissor = glIsEnabled(GL_SCISSOR_TEST);
};

struct Programs {
    GlObject lit;
    GlObject shadow;
};

// One pair for every room: the software renderer turns each program into machine code of its own at its first draws.
const Programs& programs() {
    static Programs shared;
    // The first call links both programs and so needs a current GL context. Later calls only
    // return them.
    if (!shared.lit) {
        shared.lit = linkProgram(LIT_VERTEX_SHADER, LIT_FRAGMENT_SHADER);
        shared.shadow = linkProgram(SHADOW_VERTEX_SHADER, "void main() {}");
        glReleaseShaderCompiler();
    }
    return shared;
}

// While a buffer is bound, GL takes the pointer argument as a number of bytes into that buffer.
const void* bufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

Vec3 rgb(Color color) {
    return {color.r, color.g, color.b};
}

// Null without a beam. Of several, the first in the list counts, and setLighting does not take the
// others for lamps.
const Light* findBeam(const std::vector<Light*>& lights) {
    const auto beam = std::ranges::find_if(lights, &Light::isBeam);
    return beam == lights.end() ? nullptr : *beam;
}

Mat4 worldToBeam(const Light* beam) {
    if (!beam) {
        return Mat4(1);
    }
    // The box is as wide and high as the range, and reaches a full range before and behind the
    // node. With a range of 4 and an unscaled node, a point 2 to the side lands at x = 1, and a
    // point 4 along the axis at z = 1.
    const float half = beam->range / 2;
    return glm::orthoLH_NO(-half, half, -half, half, -beam->range, beam->range) *
           glm::inverse(beam->node().worldMatrix());
}

// The program has to be in use already, because glUniform calls write to the current one.
void setLighting(GLuint program, const MeshRenderer::Lighting& lighting) {
    const auto set = [&](const char* name, Vec3 value) {
        glUniform3fv(glGetUniformLocation(program, name), 1, &value.x);
    };
    const Light* beam = findBeam(lighting.lights);
    set("sky", rgb(lighting.sky));
    set("ground", rgb(lighting.ground));
    set("beamColor", beam ? rgb(beam->color) * beam->intensity : Vec3(0));
    set("toBeam", beam ? -glm::normalize(Vec3(beam->node().worldMatrix()[2])) : Vec3(0, 1, 0));
    glUniformMatrix4fv(glGetUniformLocation(program, "worldToBeam"), 1, GL_FALSE, &worldToBeam(beam)[0].x);

    std::array<Vec4, MAX_LAMPS> places;
    // Unused places get a range of 1, since the shader divides by it, and their black colour adds
    // no light.
    places.fill(Vec4(1));
    std::array<Vec3, MAX_LAMPS> colors{};
    size_t count = 0;
    for (const Light* lamp : lighting.lights) {
        // Lamps beyond the sixth are left out, in the order of the list.
        if (!lamp->isBeam && count < MAX_LAMPS) {
            places[count] = {lamp->node().worldPosition(), lamp->range};
            colors[count++] = rgb(lamp->color) * lamp->intensity;
        }
    }
    glUniform4fv(glGetUniformLocation(program, "lampPlaces"), MAX_LAMPS, &places[0].x);
    glUniform3fv(glGetUniformLocation(program, "lampColors"), MAX_LAMPS, &colors[0].x);
}

} // namespace

void MeshRenderer::linkPrograms() {
    programs();
}

void MeshRenderer::readySmoothing() {
    static bool isReady = false;
    // The flag is set as it is read, so the work is done once, whichever caller comes first.
    if (std::exchange(isReady, true)) {
        return;
    }
    const TargetRestorer restorer;
    // Of no power of two, as a room's still seldom is: the code differs for those. Its bands are smoothed into rows
    // at the bottom and above them, as a room's are.
    RenderTexture sample(3, 6, STILL_SAMPLES, RenderTexture::Depth::NONE, 2);
    for (int band = 0; band < sample.bandCount(); ++band) {
        sample.beginDrawing();
        sample.endDrawing(band);
    }
}

// Four small squares take the drawing through its variants: opaque and see-through, each with and
// without a sprite. The opaque ones cast shadows, so the shadow program gets its first draws as
// well.
std::unique_ptr<MeshRenderer> MeshRenderer::sample(const Sprite& sprite) {
    auto sample = std::make_unique<MeshRenderer>();
    // Has to be set before the first bindMesh, which creates the shadow map at this size.
    sample->shadowMapSize = SAMPLE_SHADOW_MAP_SIZE;
    Mesh& mesh = sample->startNewMesh();
    const Vec3 front(0, 0, -1);
    const std::array<Mesh::Point, 4> corners{{{{-1, -1, 0}, front, {0, 0}},
                                              {{1, -1, 0}, front, {1, 0}},
                                              {{-1, 1, 0}, front, {0, 1}},
                                              {{1, 1, 0}, front, {1, 1}}}};
    const Color seeThrough = Color::white().withAlpha(0.5F);
    for (const Material& material :
         {Material{.color = Color::white()}, Material{.color = Color::white(), .sprite = sprite},
          Material{.color = seeThrough}, Material{.color = seeThrough, .sprite = sprite}}) {
        mesh.addGrid(material, 2, corners);
    }
    return sample;
}

// Fill the returned mesh before the next prepare or picture, which uploads what it holds by then.
// The two flags part ways afterwards: prepare settles the upload alone, and isMeshNew stays set
// until picture has drawn the mesh.
Mesh& MeshRenderer::startNewMesh() {
    isMeshNew = true;
    isMeshUploaded = false;
    mesh.clear();
    return mesh;
}

// After a change, the first frame draws and returns the moving picture. The next three draw bands
// 0 to 2 of the still but return the moving one, the fifth draws band 3 and returns the still, and
// from the sixth on nothing is drawn. The texture belongs to this renderer and is replaced when
// the size changes.
Texture& MeshRenderer::picture(const Mat4& worldToClip, IVec2 size, const Lighting& lighting) {
    size = glm::max(size, 1);
    if (!still || still->size() != size) {
        moving = std::make_unique<RenderTexture>(size.x, size.y, 1, RenderTexture::Depth::BUFFERED);
        still =
            std::make_unique<RenderTexture>(size.x, size.y, STILL_SAMPLES, RenderTexture::Depth::BUFFERED, STILL_BANDS);
        // The new targets hold nothing yet, so a new size counts as a change even though the mesh
        // need not be uploaded again.
        isMeshNew = true;
    }
    // The exchange stores the matrix for the next call, so a view that stops counts as moved just
    // once.
    const bool hasViewMoved = std::exchange(lastWorldToClip, worldToClip) != worldToClip;
    const bool hasChanged = hasViewMoved || isMeshNew;
    if (isStillCurrent && !hasChanged) {
        return *still;
    }
    if (hasChanged) {
        isStillCurrent = false;
        // Bands of the former view cannot be joined to new ones, so filling starts again from the
        // bottom.
        stillBandsDrawn = 0;
    }

    const TargetRestorer restorer;
    bindMesh(lighting);
    isMeshNew = false;
    if (Renderer::isCapturing()) {
        // A capture gets all the bands at once, so the smooth picture is whole within this frame.
        drawLit(*still, worldToClip, lighting, {0, STILL_BANDS});
        isStillCurrent = true;
        return *still;
    }
    if (hasChanged) {
        drawLit(*moving, worldToClip, lighting, {0, STILL_BANDS});
        return *moving;
    }
    // Once the view has stopped, the smooth picture is drawn a band a frame, so that no frame waits for all of it.
    drawLit(*still, worldToClip, lighting, {stillBandsDrawn, stillBandsDrawn + 1});
    isStillCurrent = ++stillBandsDrawn == STILL_BANDS;
    return isStillCurrent ? *still : *moving;
}

void MeshRenderer::prepare(const Lighting& lighting) {
    if (isMeshUploaded) {
        return;
    }
    const TargetRestorer restorer;
    bindMesh(lighting);
    preparePages();
    // The shadow map is drawn now, not in the frame that first waits for it.
    finishPass();
}

void MeshRenderer::preparePages() {
    for (const Mesh::Batch& batch : mesh.batches) {
        // A batch without a sprite has no texture; drawRows binds noSprite for it.
        if (batch.texture) {
            batch.texture->bind();
        }
    }
}

void MeshRenderer::bindMesh(const Lighting& lighting) {
    // The GL objects wait until here, so that a renderer can be made and its mesh filled before
    // there is any GL.
    if (!vertexArray) {
        createObjects();
    }
    glBindVertexArray(vertexArray.id());
    // The shadow map depends on this as well, since GL writes no depth while the depth test is
    // off.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Both steps run once for each new mesh. The shadow map is drawn for the beam as it stands now
    // and kept until startNewMesh.
    if (!std::exchange(isMeshUploaded, true)) {
        upload();
        drawShadowMap(worldToBeam(findBeam(lighting.lights)));
    }
}

void MeshRenderer::createObjects() {
    vertexArray = GlObject(GlObject::Kind::VERTEX_ARRAY);
    vertexBuffer = GlObject(GlObject::Kind::BUFFER);
    indexBuffer = GlObject(GlObject::Kind::BUFFER);
    glBindVertexArray(vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.id());
    // The vertex array remembers this binding, so it has to be bound first. It does not remember
    // the one for GL_ARRAY_BUFFER, which upload therefore makes again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.id());
    GLuint location = 0;
    size_t offset = 0;
    // The floats in each member of Mesh::Vertex, in order, for locations 0 to 5 of the shader.
    // They come to 15, so the last attribute starts at byte 14 * 4 = 56. A change to Vertex has to
    // be repeated here and in the shader's layout.
    for (const int floats : {3, 3, 2, 4, 2, 1}) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex), bufferOffset(offset));
        offset += floats * sizeof(float);
    }

    shadowMap = GlObject(GlObject::Kind::TEXTURE);
    glBindTexture(GL_TEXTURE_2D, shadowMap.id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, shadowMapSize, shadowMapSize);
    // Together with the comparison, linear filtering lets GL average several results, so the edge
    // of a shadow can fall between 0 and 1.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // The shader's sampler2DShadow needs this mode. GL's default comparison counts a point as lit
    // when it is no deeper than the stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    shadowFramebuffer = GlObject(GlObject::Kind::FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap.id(), 0);
}

// Joins the indices of the batches in their order, which lets drawBatch find each batch by
// counting. The vertex array has to be bound, because it supplies the index buffer that is filled
// here.
void MeshRenderer::upload() {
    std::vector<std::uint32_t> indices;
    for (const Mesh::Batch& batch : mesh.batches) {
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    }
    const auto fill = [](GLenum buffer, const auto& items) {
        glBufferData(buffer, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(), GL_DYNAMIC_DRAW);
    };
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.id());
    fill(GL_ARRAY_BUFFER, mesh.vertices);
    fill(GL_ELEMENT_ARRAY_BUFFER, indices);
}

void MeshRenderer::drawShadowMap(const Mat4& worldToBeam) {
    finishPass();
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer.id());
    glViewport(0, 0, shadowMapSize, shadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    const GLuint program = programs().shadow.id();
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "worldToBeam"), 1, GL_FALSE, &worldToBeam[0].x);
    size_t firstIndex = 0;
    for (const Mesh::Batch& batch : mesh.batches) {
        // A skipped batch does not move firstIndex on. The count stays right because the mesh
        // keeps its SOLID batches ahead of the others.
        if (batch.pass == Mesh::Pass::SOLID) {
            drawBatch(batch, firstIndex);
        }
    }
}

// The bands run from first up to but not including end, out of STILL_BANDS.
void MeshRenderer::drawLit(RenderTexture& target, const Mat4& worldToClip, const Lighting& lighting, Bands bands) {
    if (target.bandCount() == 1) {
        // Neighbouring bands share an edge, so rounding neither skips a row nor draws one twice: a
        // height of 10 is cut at 0, 2, 5, 7 and 10.
        const int bottom = target.height() * bands.first / STILL_BANDS;
        drawRows(target, worldToClip, lighting, {bottom, target.height() * bands.end / STILL_BANDS - bottom}, 0);
        // The target is ended only with its top band, when all its rows have been drawn.
        if (bands.end == STILL_BANDS) {
            target.endDrawing();
        } else {
            finishPass();
        }
        return;
    }
    // Each band in a target as tall as it, the picture moved down by the rows beneath the band.
    for (int band = bands.first; band < bands.end; ++band) {
        const RenderTexture::Rows rows = target.bandRows(band);
        drawRows(target, worldToClip, lighting, {0, rows.height}, rows.bottom);
        target.endDrawing(band);
    }
}

void MeshRenderer::drawRows(RenderTexture& target, const Mat4& worldToClip, const Lighting& lighting,
                            RenderTexture::Rows rows, int rowsBeneath) {
    target.beginDrawing();
    // The viewport keeps the size of the whole picture and only slides down, so the bands fit
    // together under one projection. With 200 rows beneath, row 200 of the picture lands in row 0
    // of the target.
    glViewport(0, -rowsBeneath, target.width(), target.height());
    glEnable(GL_SCISSOR_TEST);
    // Confines the clearing as well as the drawing, so rows drawn earlier in the same target
    // survive.
    glScissor(0, rows.bottom, target.width(), rows.height);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const GLuint program = programs().lit.id();
    glUseProgram(program);
    // The eye is the one point that a perspective sends to no place on the screen.
    const Vec4 eye = glm::inverse(worldToClip)[2];
    glUniform3f(glGetUniformLocation(program, "eye"), eye.x / eye.w, eye.y / eye.w, eye.z / eye.w);
    glUniformMatrix4fv(glGetUniformLocation(program, "worldToClip"), 1, GL_FALSE, &worldToClip[0].x);
    setLighting(program, lighting);
    glUniform1i(glGetUniformLocation(program, "shadowMap"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap.id());
    // The sprites are bound to unit 0, so going back to it keeps them from replacing the shadow
    // map on unit 1.
    glActiveTexture(GL_TEXTURE0);

    glDisable(GL_BLEND);
    size_t firstIndex = 0;
    for (const Mesh::Batch& batch : mesh.batches) {
        // These batches come last, so what is switched here holds for the rest of the loop. GL_ONE
        // fits colours that are already multiplied by their alpha. With no depth written, one
        // see-through surface cannot hide another that is drawn after it.
        if (batch.pass == Mesh::Pass::SEE_THROUGH) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        (batch.texture ? *batch.texture : noSprite).bind();
        drawBatch(batch, firstIndex);
    }
    // Clearing obeys this mask too, so left off it would keep the next clear from resetting the
    // depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
}

// Moves firstIndex past the batch, so the calls have to follow the order of the upload. After a
// batch of 6 indices, the next starts at byte 6 * 4 = 24.
void MeshRenderer::drawBatch(const Mesh::Batch& batch, size_t& firstIndex) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                   bufferOffset(firstIndex * sizeof(std::uint32_t)));
    firstIndex += batch.indices.size();
    ++drawCalls;
}

} // namespace brackwell
