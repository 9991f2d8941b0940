/*
 * Gathers polygons into as few draw calls as their overlaps allow, keeps them as a recording and
 * plays that with GL. Corners given to add pile up as one shape until the brush changes; endShape
 * then files the shape in a batch, and flush writes the batches out as runs of vertices, along
 * with the places of shapes that can hide others. Recording needs no GL. play leaves the recording
 * as it was, so it can be repeated: it drops what is hidden, picks the triangles that each area
 * needs and draws them.
 */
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

// Indexes both FRAGMENT_SHADERS and programs, so the order must match the sources below.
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

// Bytes are normalised, so a colour channel of 255 reaches the shader as 1.0. The offset is into
// the buffer bound to GL_ARRAY_BUFFER at the time of the call.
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
    // Both blends use the same GL blend function in useBrush, where a colour with alpha 0 adds to
    // what is beneath. Treating them as one brush lets their shapes share a batch.
    if (brush.blend == Blend::ADDITIVE) {
        brush.blend = Blend::NORMAL;
    }
    if (brush != shapeBrush) {
        endShape();
        shapeBrush = brush;
    }
    // Clip space runs from -1 to 1, so these start inside out and the first corners pull them into
    // place. For a shape off the screen the bounds come out wider than it is, never narrower: x
    // from 1.5 to 2 is kept as 1 to 2.
    if (shapeVertices.empty()) {
        shapeMin = Vec2(1);
        shapeMax = Vec2(-1);
    }
    for (const Vertex& corner : corners) {
        const Vec2 point = Vec2(corner.clipPosition) / corner.clipPosition.w;
        shapeMin = glm::min(shapeMin, point);
        shapeMax = glm::max(shapeMax, point);
    }
    // A fan around the first corner, which suits convex polygons. Four corners give the triangles
    // 0 1 2 and 0 2 3, six vertices in all.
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
    // Noted before the vertices are appended, so that the offset is where this shape begins. The
    // batch is kept as an index because batches may move when it grows, and its place in the
    // recording isn't known until flush.
    if (!shapeBrush.texture && shapeBrush.blend == Blend::NORMAL && Cover::of(shapeVertices)) {
        covers.emplace_back(static_cast<size_t>(&batch - batches.data()), batch.vertices.size());
    }
    batch.vertices.insert(batch.vertices.end(), shapeVertices.begin(), shapeVertices.end());
    batch.shapes.push_back(bounds);
    shapeVertices.clear();
}

// The earliest batch that will do, which leaves the most room for what is drawn on top of this shape.
Batcher::Batch& Batcher::batchFor(const Brush& brush, const Rect& bounds) {
    Batch* earliest = nullptr;
    // Goes back from the newest batch and stops at the first that holds something overlapping this
    // shape, since drawing any earlier would put the shape beneath it. That batch itself may still
    // take the shape, as its vertices are appended and so drawn later; this is why the brush is
    // compared before the overlap.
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
    // Batches past batchCount are left from earlier flushes and are reused with the memory their
    // vectors hold, so the vector never shrinks.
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
    // The sizes are compared first, as memcmp would otherwise read past the shorter one. Covers
    // take no part in the comparison.
    return runs == other.runs && vertices.size() == other.vertices.size() &&
           std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0;
}

void Batcher::Recording::clear() {
    runs.clear();
    vertices.clear();
    covers.clear();
}

// Keeps only a pointer, so the recording must outlive the flushes into it. Shapes that were added
// but not yet flushed go to the new recording with the new viewport, so flush before switching.
void Batcher::recordInto(Recording& into, const Rect& pixels) {
    recording = &into;
    viewport = pixels;
}

void Batcher::flush() {
    endShape();
    // Setting the count to 0 frees the batches for reuse while this span still reads them, so no
    // shape may be added until the loop is done. The last shape had to be ended first to be among
    // them.
    const std::span<const Batch> filled(batches.data(), std::exchange(batchCount, 0));
    if (!recording) {
        covers.clear();
        return;
    }
    const size_t firstRun = recording->runs.size();
    std::vector<size_t> starts;
    for (const Batch& batch : filled) {
        starts.push_back(recording->vertices.size());
        recording->runs.push_back({.brush = batch.brush,
                                   .stamp = batch.brush.texture ? batch.brush.texture->stamp() : 0,
                                   .viewport = viewport,
                                   .count = batch.vertices.size()});
        recording->vertices.insert(recording->vertices.end(), batch.vertices.begin(), batch.vertices.end());
        // Counted once for each run as it is recorded; playing it again, or in several areas, adds
        // nothing.
        ++drawCalls;
    }
    const size_t firstCover = recording->covers.size();
    // Turns a place within a batch into one within the recording. If 30 vertices were there before
    // and the batches hold 12 and 18, they start at 30 and 42, and a cover 6 into the second one
    // is at 48. firstRun keeps a cover from reaching into runs of earlier flushes.
    for (const auto& [batch, at] : covers) {
        recording->covers.push_back({.firstRun = firstRun, .at = starts[batch] + at});
    }
    // Covers were noted in the order their shapes ended, but a later shape may have joined an
    // earlier batch. withoutHidden needs them ascending by position; those of earlier flushes
    // already lie before these.
    std::ranges::sort(recording->covers.begin() + static_cast<std::ptrdiff_t>(firstCover), recording->covers.end(), {},
                      &Recording::Cover::at);
    covers.clear();
}

// Covers are applied in the order of the recording, each to the shapes before it: a shape in an earlier batch that
// overlaps a cover was drawn before it, since it could not otherwise have joined that batch.
const Batcher::Recording& Batcher::withoutHidden(const Recording& recorded, std::span<const Rect> areas) {
    // Works on copies, as the recording is still needed whole for comparing and for other areas.
    // The result lives in a member and holds until the next call.
    drawn.runs = recorded.runs;
    std::vector<std::vector<Vertex>> runs;
    std::vector<Rect> runBounds;
    std::vector<size_t> recordedStarts;
    size_t first = 0;
    for (const Recording::Run& run : recorded.runs) {
        const auto begin = recorded.vertices.begin() + static_cast<std::ptrdiff_t>(first);
        runs.emplace_back(begin, begin + static_cast<std::ptrdiff_t>(run.count));
        Vec2 min{std::numeric_limits<float>::max()};
        Vec2 max{std::numeric_limits<float>::lowest()};
        for (const Vertex& corner : runs.back()) {
            const Vec2 point = Vec2(corner.clipPosition) / corner.clipPosition.w;
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
        // A run without vertices gets an empty rectangle here instead of one turned inside out.
        runBounds.push_back(Rect::fromCorners(min, glm::max(min, max)));
        recordedStarts.push_back(first);
        first += run.count;
    }
    std::vector<Vertex> kept;
    std::vector<Vertex> piece;
    size_t coverRun = 0;
    for (const Recording::Cover& at : recorded.covers) {
        // Finds the run that holds the cover. It only moves forward, which the ascending order of
        // covers allows. With runs of 12 and 18 vertices, a cover at 12 is past the end of the
        // first and belongs to the second.
        while (recordedStarts[coverRun] + recorded.runs[coverRun].count <= at.at) {
            ++coverRun;
        }
        // Read from the recording, where its position still holds; the copies in runs may have
        // changed length through earlier covers.
        const std::span<const Vertex> shape = std::span(recorded.vertices).subspan(at.at, 6);
        const std::optional<Cover> cover = Cover::of(shape);
        const Rect& viewport = recorded.runs[coverRun].viewport;
        // A cover that reaches into none of the areas could only hide what isn't drawn now, so it
        // is skipped. No areas means the whole picture, where every cover counts.
        if (!cover || (!areas.empty() && std::ranges::none_of(areas, [&](const Rect& area) {
                return area.overlaps(boundsOf(shape, viewport));
            }))) {
            continue;
        }
        // Where the cover's own run ends for it: the shapes before it, which are yet as they were recorded.
        const size_t ownEnd =
            runs[coverRun].size() - (recordedStarts[coverRun] + recorded.runs[coverRun].count - at.at);
        // In the cover's own run only what precedes it may be cut. That end is counted from the
        // back, since earlier covers change only the front: if the run was recorded from 12 with
        // 18 vertices and the cover is at 18, the last 12 are the cover and what follows. Should
        // the run be down to 15 by now, the first 3 are open to cutting.
        for (size_t run = at.firstRun; run <= coverRun; ++run) {
            if (!runBounds[run].overlaps(cover->hidden())) {
                continue;
            }
            std::vector<Vertex>& vertices = runs[run];
            const size_t end = run == coverRun ? ownEnd : vertices.size();
            kept.clear();
            bool isChanged = false;
            for (size_t corner = 0; corner + 3 <= end;) {
                const std::span<const Vertex> triangle = std::span(vertices).subspan(corner, 3);
                if (cover->hides(triangle)) {
                    isChanged = true;
                    corner += 3;
                    continue;
                }
                // Two triangles in a row may form a rectangle, of which the part outside the cover
                // can be kept. A vertex count other than 6 afterwards marks a cut; otherwise the
                // first triangle stays as it is and the search moves on by one triangle, so that a
                // pair may begin at any of them.
                if (corner + 6 <= end) {
                    piece.assign(vertices.begin() + static_cast<std::ptrdiff_t>(corner),
                                 vertices.begin() + static_cast<std::ptrdiff_t>(corner + 6));
                    cover->cut(piece);
                    if (piece.size() != 6) {
                        kept.insert(kept.end(), piece.begin(), piece.end());
                        isChanged = true;
                        corner += 6;
                        continue;
                    }
                }
                kept.insert(kept.end(), triangle.begin(), triangle.end());
                corner += 3;
            }
            // Replaces only the front part, so the cover and the shapes after it keep their place
            // and order.
            if (isChanged) {
                vertices.erase(vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(end));
                vertices.insert(vertices.begin(), kept.begin(), kept.end());
            }
        }
    }
    drawn.vertices.clear();
    // Runs that lost everything stay with a count of 0, which keeps the indices in step with the
    // recording.
    for (size_t run = 0; run < runs.size(); ++run) {
        drawn.runs[run].count = runs[run].size();
        drawn.vertices.insert(drawn.vertices.end(), runs[run].begin(), runs[run].end());
    }
    return drawn;
}

// With areas, each is drawn by itself within its scissor box. Only the box is set here, so the
// caller must have enabled the scissor test. Areas should not overlap, as translucent shapes would
// be blended twice where they do.
void Batcher::play(const Recording& recorded, std::span<const Rect> areas) {
    if (recorded.runs.empty()) {
        return;
    }
    const Recording& played = recorded.covers.empty() ? recorded : withoutHidden(recorded, areas);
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
        // Pixel bounds of each triangle, worked out once for all the areas and numbered through
        // all the runs.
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
                // The triangle number advances for skipped triangles too and carries on from run
                // to run: after a first run of 12 vertices, the second begins at triangle 4, which
                // is vertex 12.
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
        // Taken only now that upload has stopped growing, since growth could move its memory.
        vertices = upload;
    }
    if (pieces.empty()) {
        return;
    }
    bindVertexArray();
    // One upload serves all the pieces, which then differ only in their first vertex and count.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    // The order of drawing alone decides what is on top, and triangles may wind either way.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);

    std::optional<Rect> viewportSet;
    const Rect* areaSet = nullptr;
    for (const Piece& piece : pieces) {
        // Pieces of one area follow each other, so comparing pointers is enough to set each box
        // once.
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
    // The vertex array remembers the layout together with the buffer bound while it was described,
    // so the buffer is bound first and this is done once. The buffer binding itself isn't part of
    // the vertex array and is renewed at each call for glBufferData.
    if (isNew) {
        describeAttribute(0, 4, GL_FLOAT, offsetof(Vertex, clipPosition));
        describeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
        describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    }
}

void Batcher::useBrush(const Brush& brush) {
    // A cutoff matters only with a texture, whose brightness it is compared to.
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
        // Set after glUseProgram, since a uniform goes to the program in use.
        glUniform1f(glGetUniformLocation(program.id(), "cutoff"), brush.cutoff);
    }
    // Colours are premultiplied, so the source is added as it stands. ERASE adds nothing and only
    // fades what is there: alpha 0.25 leaves three quarters of it, alpha 1 nothing.
    glBlendFunc(brush.blend == Blend::ERASE ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace brackwell
