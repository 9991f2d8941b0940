/*
 * Draws each area as two triangles whose fragments fetch the texel at their own window position,
 * so nothing is scaled or filtered. The program, vertex array and buffer are made at the first
 * draw that has areas and serve every copier after that, while the corners are worked out and
 * uploaded anew for each draw.
 */
#include "engine/render/gl/PictureCopy.h"

#include <GLES3/gl3.h>

namespace brackwell {
namespace {

constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec2 clipPosition;
void main() { gl_Position = vec4(clipPosition, 0.0, 1.0); })";
constexpr const char* FRAGMENT_SHADER = R"(
uniform sampler2D picture;
out vec4 result;
void main() { result = vec4(texelFetch(picture, ivec2(gl_FragCoord.xy), 0).rgb, 1.0); })";

struct Drawing {
    GlObject program;
    GlObject vertexArray;
    GlObject vertexBuffer;
};

// One program for every copier: a software driver turns each program into machine code of its own, which takes some
// milliseconds and megabytes, at its first draw.
const Drawing& drawing() {
    static Drawing shared;
    if (!shared.program) {
        shared.program = linkProgram(VERTEX_SHADER, FRAGMENT_SHADER);
        shared.vertexArray = GlObject(GlObject::Kind::VERTEX_ARRAY);
        shared.vertexBuffer = GlObject(GlObject::Kind::BUFFER);
        glBindVertexArray(shared.vertexArray.id());
        glBindBuffer(GL_ARRAY_BUFFER, shared.vertexBuffer.id());
        glEnableVertexAttribArray(0);
        // The vertex array records the buffer bound at this moment, so the buffer must be bound
        // before.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
    }
    return shared;
}

} // namespace

void PictureCopy::draw(unsigned picture, IVec2 size, unsigned target, std::span<const Rect> areas) {
    // Comes before the early return, so the target is left bound even when there are no areas.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    if (areas.empty()) {
        return;
    }
    const Drawing& shared = drawing();
    corners.clear();
    for (const Rect& area : areas) {
        // From pixels to clip space: in a picture 200 wide, x = 50 becomes 50 / 200 * 2 - 1 =
        // -0.5.
        const Vec2 min = area.min() / Vec2(size) * 2.0F - 1.0F;
        const Vec2 max = area.max() / Vec2(size) * 2.0F - 1.0F;
        corners.insert(corners.end(), {min, {max.x, min.y}, max, min, max, {min.x, max.y}});
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glViewport(0, 0, size.x, size.y);
    glUseProgram(shared.program.id());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    glBindVertexArray(shared.vertexArray.id());
    // Binding the vertex array doesn't bring this binding back, and the upload needs it.
    glBindBuffer(GL_ARRAY_BUFFER, shared.vertexBuffer.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vec2)), corners.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
}

} // namespace brackwell
