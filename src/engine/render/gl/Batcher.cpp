#include "engine/render/gl/Batcher.h"

#include "engine/render/Texture.h"
#include "engine/render/gl/HiddenArea.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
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

using Recording = Batcher::Recording;

Vec2 pixelOf(const Batcher::Vertex& vertex, const Rect& viewport) {
    return viewport.min() + (Vec2(vertex.clipPosition) / vertex.clipPosition.w + 1.0F) / 2.0F * viewport.size();
}

bool isAlike(const Batcher::Vertex& before, const Batcher::Vertex& after, const Rect& viewport, float allowance) {
    if (std::memcmp(&before, &after, sizeof(Batcher::Vertex)) == 0) {
        return true;
    }
    const Vec2 drift = glm::abs(pixelOf(before, viewport) - pixelOf(after, viewport));
    return allowance > 0 && before.uv == after.uv && before.color == after.color && drift.x <= allowance &&
           drift.y <= allowance;
}

class Bounds {
public:
    void add(Vec2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void add(const Rect& rect) {
        add(rect.min());
        add(rect.max());
    }
    void add(std::span<const Batcher::Vertex> vertices, const Rect& viewport) {
        for (const Batcher::Vertex& vertex : vertices) {
            add(pixelOf(vertex, viewport));
        }
    }
    std::optional<Rect> rect() const {
        return min.x <= max.x ? std::optional(Rect::fromCorners(min, max)) : std::nullopt;
    }

private:
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};
};

bool isSameKind(const Recording::Run& before, const Recording::Run& after) {
    return before.brush == after.brush && before.viewport == after.viewport && before.count == after.count;
}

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

bool Batcher::Recording::operator==(const Recording& other) const {
    // Vertices have no padding, so equal bytes are equal vertices.
    static_assert(sizeof(Vertex) == sizeof(Vec4) + sizeof(Vec2) + sizeof(Vertex::color));
    return runs == other.runs && vertices.size() == other.vertices.size() &&
           std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0;
}

void Batcher::Recording::clear() {
    runs.clear();
    vertices.clear();
}

std::optional<Rect> changedArea(const Recording& before, const Recording& after, float allowance) {
    Bounds bounds;
    if (!std::ranges::equal(before.runs, after.runs, isSameKind)) {
        for (const Recording* recording : {&before, &after}) {
            for (const Recording::Run& run : recording->runs) {
                bounds.add(run.viewport);
            }
        }
        return bounds.rect();
    }
    const std::span<const Batcher::Vertex> old(before.vertices);
    const std::span<const Batcher::Vertex> now(after.vertices);
    size_t first = 0;
    for (size_t i = 0; i < before.runs.size(); ++i) {
        const Recording::Run& run = after.runs[i];
        const bool isRepainted = before.runs[i].stamp != run.stamp;
        for (size_t corner = first; corner < first + run.count; corner += 3) {
            const auto isMoved = [&](size_t at) { return !isAlike(old[at], now[at], run.viewport, allowance); };
            if (isRepainted || isMoved(corner) || isMoved(corner + 1) || isMoved(corner + 2)) {
                bounds.add(old.subspan(corner, 3), run.viewport);
                bounds.add(now.subspan(corner, 3), run.viewport);
            }
        }
        first += run.count;
    }
    return bounds.rect();
}

void Batcher::recordInto(Recording& into, const Rect& pixels) {
    recording = &into;
    viewport = pixels;
}

void Batcher::flush() {
    endShape();
    const std::span<const Batch> filled(batches.data(), std::exchange(batchCount, 0));
    if (!recording) {
        return;
    }
    for (const Batch& batch : filled) {
        recording->runs.push_back({.brush = batch.brush,
                                   .stamp = batch.brush.texture ? batch.brush.texture->stamp() : 0,
                                   .viewport = viewport,
                                   .count = batch.vertices.size()});
        recording->vertices.insert(recording->vertices.end(), batch.vertices.begin(), batch.vertices.end());
        ++drawCalls;
    }
}

void Batcher::play(const Recording& played) {
    if (played.runs.empty()) {
        return;
    }
    bindVertexArray();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(played.vertices.size() * sizeof(Vertex)),
                 played.vertices.data(), GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);

    GLint first = 0;
    std::optional<Rect> viewportSet;
    for (const Recording::Run& run : played.runs) {
        if (viewportSet != run.viewport) {
            viewportSet = run.viewport;
            glViewport(static_cast<GLint>(run.viewport.x), static_cast<GLint>(run.viewport.y),
                       static_cast<GLsizei>(run.viewport.width), static_cast<GLsizei>(run.viewport.height));
        }
        const auto count = static_cast<GLsizei>(run.count);
        useBrush(run.brush);
        glDrawArrays(GL_TRIANGLES, first, count);
        first += count;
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
