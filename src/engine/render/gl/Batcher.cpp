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
    if (before.uv != after.uv || before.color != after.color) {
        return false;
    }
    if (before.clipPosition == after.clipPosition) {
        return true;
    }
    const Vec2 drift = glm::abs(pixelOf(before, viewport) - pixelOf(after, viewport));
    return allowance > 0 && drift.x <= allowance && drift.y <= allowance;
}

// Drawing one more area costs about as much as this many pixels do.
constexpr float PIXELS_PER_AREA = 32 * 32;
// However scattered the changes, there are no more areas than this.
constexpr size_t MOST_AREAS = 24;

Rect unionOf(const Rect& one, const Rect& other) {
    return Rect::fromCorners(glm::min(one.min(), other.min()), glm::max(one.max(), other.max()));
}

float areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

float costOfJoining(const Rect& one, const Rect& other) {
    return areaOf(unionOf(one, other)) - areaOf(one) - areaOf(other);
}

// What the corners cover, in pixels of the viewport.
Rect boundsOf(std::span<const Batcher::Vertex> corners, const Rect& viewport) {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};
    for (const Batcher::Vertex& corner : corners) {
        const Vec2 pixel = pixelOf(corner, viewport);
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return Rect::fromCorners(min, glm::max(min, max));
}

// Rectangles of whole pixels that cover every shape added and never overlap. Two are joined whenever that adds fewer
// pixels than drawing one more rectangle costs.
class Areas {
public:
    void add(Rect area) {
        for (;;) {
            const auto joined = std::ranges::find_if(areas, [&](const Rect& other) {
                return other.overlaps(area) || costOfJoining(other, area) <= PIXELS_PER_AREA;
            });
            if (joined == areas.end()) {
                areas.push_back(area);
                return;
            }
            area = unionOf(*joined, area);
            *joined = areas.back();
            areas.pop_back();
        }
    }

    // Grown out to whole pixels, and by one more for the filtering at the edges.
    void add(std::span<const Batcher::Vertex> corners, const Rect& viewport) {
        const Rect bounds = boundsOf(corners, viewport);
        add(Rect::fromCorners(glm::floor(bounds.min()) - 1.0F, glm::ceil(bounds.max()) + 1.0F));
    }

    void addTriangles(std::span<const Batcher::Vertex> vertices, const Rect& viewport) {
        for (size_t corner = 0; corner + 3 <= vertices.size(); corner += 3) {
            add(vertices.subspan(corner, 3), viewport);
        }
    }

    std::vector<Rect> take() {
        while (areas.size() > MOST_AREAS) {
            std::pair<size_t, size_t> cheapest{0, 1};
            for (size_t one = 0; one < areas.size(); ++one) {
                for (size_t other = one + 1; other < areas.size(); ++other) {
                    if (costOfJoining(areas[one], areas[other]) <
                        costOfJoining(areas[cheapest.first], areas[cheapest.second])) {
                        cheapest = {one, other};
                    }
                }
            }
            const Rect joined = unionOf(areas[cheapest.first], areas[cheapest.second]);
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(cheapest.first));
            add(joined);
        }
        return std::move(areas);
    }

private:
    std::vector<Rect> areas;
};

bool isSameKind(const Recording::Run& before, const Recording::Run& after) {
    return before.brush == after.brush && before.viewport == after.viewport;
}

struct Triangles {
    std::span<const Batcher::Vertex> vertices;
    const Recording::Run& run;
};

std::vector<Triangles> trianglesOfRuns(const Recording& recording) {
    std::vector<Triangles> runs;
    size_t first = 0;
    for (const Recording::Run& run : recording.runs) {
        runs.push_back({std::span(recording.vertices).subspan(first, run.count), run});
        first += run.count;
    }
    return runs;
}

// Shapes that match keep their order, so that wherever none but those are drawn the pictures are the same. Those
// added or taken away at either end of a run leave the others matched.
void addChanges(Areas& areas, const Triangles& before, const Triangles& after, float allowance) {
    const Rect& viewport = after.run.viewport;
    if (before.run.stamp != after.run.stamp) {
        areas.addTriangles(before.vertices, viewport);
        areas.addTriangles(after.vertices, viewport);
        return;
    }
    const auto isMoved = [&](size_t old, size_t now) {
        for (size_t corner = 0; corner < 3; ++corner) {
            if (!isAlike(before.vertices[old + corner], after.vertices[now + corner], viewport, allowance)) {
                return true;
            }
        }
        return false;
    };
    const size_t oldCount = before.vertices.size();
    const size_t nowCount = after.vertices.size();
    const size_t shared = std::min(oldCount, nowCount);
    size_t front = 0;
    while (front < shared && !isMoved(front, front)) {
        front += 3;
    }
    size_t back = 0;
    while (front + back < shared && !isMoved(oldCount - back - 3, nowCount - back - 3)) {
        back += 3;
    }
    const std::span<const Batcher::Vertex> old = before.vertices.subspan(front, oldCount - front - back);
    const std::span<const Batcher::Vertex> now = after.vertices.subspan(front, nowCount - front - back);
    const size_t paired = std::min(old.size(), now.size());
    for (size_t corner = 0; corner < paired; corner += 3) {
        if (isMoved(front + corner, front + corner)) {
            areas.add(old.subspan(corner, 3), viewport);
            areas.add(now.subspan(corner, 3), viewport);
        }
    }
    areas.addTriangles(old.subspan(paired), viewport);
    areas.addTriangles(now.subspan(paired), viewport);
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

std::vector<Rect> changedAreas(const Recording& before, const Recording& after, float allowance) {
    Areas areas;
    const std::vector<Triangles> old = trianglesOfRuns(before);
    const std::vector<Triangles> now = trianglesOfRuns(after);
    const size_t shared = std::min(old.size(), now.size());
    size_t front = 0;
    while (front < shared && isSameKind(old[front].run, now[front].run)) {
        addChanges(areas, old[front], now[front], allowance);
        ++front;
    }
    size_t back = 0;
    while (front + back < shared && isSameKind(old[old.size() - back - 1].run, now[now.size() - back - 1].run)) {
        addChanges(areas, old[old.size() - back - 1], now[now.size() - back - 1], allowance);
        ++back;
    }
    for (const std::span<const Triangles> unmatched : {std::span(old).subspan(front, old.size() - front - back),
                                                       std::span(now).subspan(front, now.size() - front - back)}) {
        for (const Triangles& run : unmatched) {
            areas.addTriangles(run.vertices, run.run.viewport);
        }
    }
    return areas.take();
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
