#include "engine/render/gl/Batcher.h"

#include "engine/render/Texture.h"
#include "engine/render/gl/HiddenArea.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace brackwell {
namespace {

constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec4 clipPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = vec4(clipPosition.xy, 0.0, clipPosition.w);
    uv = vertexUv;
    color = vertexColor;
})";

enum Shader { PLAIN, TEXTURED, DISSOLVING };

constexpr std::array FRAGMENT_SHADERS{
    R"(
in vec4 color;
out vec4 result;
void main() { result = color; })",
    R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })",
    R"(
uniform sampler2D picture;
uniform float cutoff;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    vec4 texel = texture(picture, uv);
    float brightness = (texel.r + texel.g + texel.b) / 3.0;
    result = texel * color * clamp((brightness - cutoff * 1.2) / 0.2 + 1.0, 0.0, 1.0);
})"};

void describeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Batcher::Vertex),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

void Batcher::add(Brush brush, std::span<const Vertex> corners) {
    if (corners.size() < 3) {
        return;
    }
    if (brush.blend == Blend::ADDITIVE) {
        brush.blend = Blend::NORMAL;
    }
    if (brush != shapeBrush) {
        endShape();
        shapeBrush = brush;
    }
    if (shapeVertices.empty()) {
        shapeMin = Vec2(1);
        shapeMax = Vec2(-1);
    }
    for (const Vertex& corner : corners) {
        const Vec2 point = Vec2(corner.clipPosition) / corner.clipPosition.w;
        shapeMin = glm::min(shapeMin, point);
        shapeMax = glm::max(shapeMax, point);
    }
    for (size_t i = 2; i < corners.size(); ++i) {
        shapeVertices.insert(shapeVertices.end(), {corners[0], corners[i - 1], corners[i]});
    }
}

void Batcher::endShape() {
    if (shapeVertices.empty()) {
        return;
    }
    const Rect bounds = Rect::fromCorners(shapeMin, shapeMax);
    Batch& batch = batchFor(shapeBrush, bounds);
    if (!shapeBrush.texture && shapeBrush.blend == Blend::NORMAL && batches[0].brush.texture) {
        cutHiddenArea(batches[0].vertices, shapeVertices);
    }
    batch.vertices.insert(batch.vertices.end(), shapeVertices.begin(), shapeVertices.end());
    batch.shapes.push_back(bounds);
    shapeVertices.clear();
}

// The earliest batch that will do, which leaves the most room for what is drawn on top of this shape.
Batcher::Batch& Batcher::batchFor(const Brush& brush, const Rect& bounds) {
    Batch* earliest = nullptr;
    for (size_t i = batchCount; i-- > 0;) {
        Batch& batch = batches[i];
        earliest = batch.brush == brush ? &batch : earliest;
        if (std::ranges::any_of(batch.shapes, [&](const Rect& shape) { return shape.overlaps(bounds); })) {
            break;
        }
    }
    if (earliest) {
        return *earliest;
    }
    batches.resize(std::max(batches.size(), batchCount + 1));
    Batch& batch = batches[batchCount++];
    batch.brush = brush;
    batch.vertices.clear();
    batch.shapes.clear();
    return batch;
}

void Batcher::flush() {
    endShape();
    const std::span<const Batch> filled(batches.data(), std::exchange(batchCount, 0));
    if (filled.empty()) {
        return;
    }
    upload.clear();
    for (const Batch& batch : filled) {
        upload.insert(upload.end(), batch.vertices.begin(), batch.vertices.end());
    }
    bindVertexArray();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(upload.size() * sizeof(Vertex)), upload.data(),
                 GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);

    GLint first = 0;
    for (const Batch& batch : filled) {
        const auto count = static_cast<GLsizei>(batch.vertices.size());
        useBrush(batch.brush);
        glDrawArrays(GL_TRIANGLES, first, count);
        first += count;
        ++drawCalls;
    }
}

int Batcher::takeDrawCalls() {
    return std::exchange(drawCalls, 0);
}

void Batcher::bindVertexArray() {
    const bool isNew = !vertexArray;
    if (isNew) {
        vertexArray = GlObject(GlObject::Kind::VERTEX_ARRAY);
        vertexBuffer = GlObject(GlObject::Kind::BUFFER);
    }
    glBindVertexArray(vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.id());
    if (isNew) {
        describeAttribute(0, 4, GL_FLOAT, offsetof(Vertex, clipPosition));
        describeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
        describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    }
}

void Batcher::useBrush(const Brush& brush) {
    const Shader shader = !brush.texture ? PLAIN : brush.cutoff > 0 ? DISSOLVING : TEXTURED;
    const GlObject& program = programs[shader];
    if (!program) {
        // All at once, since the compiler is slow to start and takes megabytes to keep.
        std::ranges::transform(FRAGMENT_SHADERS, programs.begin(),
                               [](const char* source) { return linkProgram(VERTEX_SHADER, source); });
        glReleaseShaderCompiler();
    }
    glUseProgram(program.id());
    if (brush.texture) {
        brush.texture->bind();
    }
    if (shader == DISSOLVING) {
        glUniform1f(glGetUniformLocation(program.id(), "cutoff"), brush.cutoff);
    }
    glBlendFunc(brush.blend == Blend::ERASE ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace brackwell
