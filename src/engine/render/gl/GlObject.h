// Owns the name of one OpenGL object. An object that outlives its context counts as gone, so whoever holds it
// makes it anew in the next context.
#pragma once

#include <memory>

namespace brackwell {

class GlObject {
public:
    enum class Kind { TEXTURE, BUFFER, VERTEX_ARRAY, FRAMEBUFFER, RENDERBUFFER, PROGRAM };

    GlObject() = default;
    // Starts GL if this is the first object.
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept = default;
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject() { release(); }

    explicit operator bool() const { return !context.expired(); }
    unsigned id() const { return name; }

private:
    void release();

    Kind kind = Kind::TEXTURE;
    unsigned name = 0;
    std::weak_ptr<void> context;
};

// Compiles and links GLSL ES 3.00 sources, given without their version line. Throws with the compiler's message.
GlObject linkProgram(const char* vertexSource, const char* fragmentSource);

} // namespace brackwell
