#include "engine/render/gl/Batcher.h"

#include "engine/render/Texture.h"
#include "engine/render/gl/ChangedAreas.h"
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
    if (!shapeBrush.texture && shapeBrush.blend == Blend::NORMAL) {
        cutHiddenAreas(bounds);
    }
    batch.vertices.insert(batch.vertices.end(), shapeVertices.begin(), shapeVertices.end());
    batch.shapes.push_back(bounds);
    shapeVertices.clear();
}

// Looks at each rectangle that was drawn before, made of two triangles, as the painter draws a quad.
void Batcher::cutHiddenAreas(const Rect& bounds) {
    constexpr size_t RECTANGLE_VERTICES = 6;
    std::vector<Vertex> piece;
    for (size_t index = 0; index < batchCount; ++index) {
        Batch& batch = batches[index];
        if (std::ranges::none_of(batch.shapes, [&](const Rect& shape) { return shape.overlaps(bounds); })) {
            continue;
        }
        std::vector<Vertex>& vertices = batch.vertices;
        for (size_t at = 0; at + RECTANGLE_VERTICES <= vertices.size();) {
            const auto first = vertices.begin() + static_cast<std::ptrdiff_t>(at);
            piece.assign(first, first + RECTANGLE_VERTICES);
            cutHiddenArea(piece, shapeVertices);
            if (piece.size() == RECTANGLE_VERTICES) {
                at += 3;
                continue;
            }
            vertices.erase(first, first + RECTANGLE_VERTICES);
            vertices.insert(vertices.begin() + static_cast<std::ptrdiff_t>(at), piece.begin(), piece.end());
            at += piece.size();
        }
    }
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

void Batcher::play(const Recording& played, std::span<const Rect> areas) {
    if (played.runs.empty()) {
        return;
    }
    // Each area gets only the triangles that reach into it, so that a small one doesn't pay for the whole picture.
    struct Piece {
        const Recording::Run* run;
        const Rect* area;
        size_t first;
        size_t count;
    };
    std::vector<Piece> pieces;
    std::span<const Vertex> vertices(played.vertices);
    if (areas.empty()) {
        size_t first = 0;
        for (const Recording::Run& run : played.runs) {
            pieces.push_back({&run, nullptr, first, run.count});
            first += run.count;
        }
    } else {
        std::vector<Rect> triangles;
        triangles.reserve(played.vertices.size() / 3);
        size_t first = 0;
        for (const Recording::Run& run : played.runs) {
            for (size_t corner = first; corner < first + run.count; corner += 3) {
                triangles.push_back(boundsOf(vertices.subspan(corner, 3), run.viewport));
            }
            first += run.count;
        }
        upload.clear();
        for (const Rect& area : areas) {
            size_t triangle = 0;
            for (const Recording::Run& run : played.runs) {
                const size_t start = upload.size();
                for (size_t corner = 0; corner < run.count; corner += 3, ++triangle) {
                    if (triangles[triangle].overlaps(area)) {
                        const size_t at = triangle * 3;
                        upload.insert(upload.end(), played.vertices.begin() + static_cast<std::ptrdiff_t>(at),
                                      played.vertices.begin() + static_cast<std::ptrdiff_t>(at + 3));
                    }
                }
                if (upload.size() > start) {
                    pieces.push_back({&run, &area, start, upload.size() - start});
                }
            }
        }
        vertices = upload;
    }
    if (pieces.empty()) {
        return;
    }
    bindVertexArray();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);

    std::optional<Rect> viewportSet;
    const Rect* areaSet = nullptr;
    for (const Piece& piece : pieces) {
        if (piece.area && piece.area != areaSet) {
            areaSet = piece.area;
            glScissor(static_cast<GLint>(areaSet->x), static_cast<GLint>(areaSet->y),
                      static_cast<GLsizei>(areaSet->width), static_cast<GLsizei>(areaSet->height));
        }
        const Rect& viewport = piece.run->viewport;
        if (viewportSet != viewport) {
            viewportSet = viewport;
            glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y),
                       static_cast<GLsizei>(viewport.width), static_cast<GLsizei>(viewport.height));
        }
        useBrush(piece.run->brush);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(piece.first), static_cast<GLsizei>(piece.count));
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
