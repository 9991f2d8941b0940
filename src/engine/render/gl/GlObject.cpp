/*
 * Makes and deletes OpenGL names, each tied by a weak reference to the context it was made in. The
 * first object brings the context up and installs a token; once that token dies, the objects that
 * refer to it read as empty and delete nothing. Programs are built on the same ownership, so a
 * failed compile or link frees its program as the exception leaves.
 */
#include "engine/render/gl/GlObject.h"

#include "platform/Platform.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

namespace brackwell {
namespace {

// Installed after the window, and so taken away just before the window's context goes.
struct ContextLife {
    // The only lasting strong reference, so destroying this expires the objects' references at
    // once.
    std::shared_ptr<void> token = std::make_shared<bool>();
};

std::weak_ptr<void> currentContext() {
    if (!Platform::isInstalled<ContextLife>()) {
        Platform::window().makeContextCurrent();
        Platform::install<ContextLife>(std::make_unique<ContextLife>());
    }
    return Platform::service<ContextLife>().token;
}

void attachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const std::array sources{"#version 300 es\nprecision highp float;\n", source};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on for as long as it is attached.
    glDeleteShader(shader);

    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        // The program still holds the shader, which is already marked for deletion, so deleting
        // the program frees both.
        throw std::runtime_error(std::string("A shader did not compile: ") + message.data());
    }
}

} // namespace

// The context is fetched before the body runs, so it is current when the first name is generated.
GlObject::GlObject(Kind kind) : kind(kind), context(currentContext()) {
    switch (kind) {
    case Kind::TEXTURE: glGenTextures(1, &name); break;
    case Kind::BUFFER: glGenBuffers(1, &name); break;
    case Kind::VERTEX_ARRAY: glGenVertexArrays(1, &name); break;
    case Kind::FRAMEBUFFER: glGenFramebuffers(1, &name); break;
    case Kind::RENDERBUFFER: glGenRenderbuffers(1, &name); break;
    case Kind::PROGRAM: name = glCreateProgram(); break;
    }
}

// What this held passes to the other object and is deleted with it: at once for a temporary, later
// for a named one.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    std::swap(context, other.context);
    return *this;
}

void GlObject::release() {
    // A later context may use the same number for another object, so a name from a lost one must
    // not be deleted. Empty and moved-from objects end here too, as they refer to no context.
    if (context.expired()) {
        return;
    }
    switch (kind) {
    case Kind::TEXTURE: glDeleteTextures(1, &name); break;
    case Kind::BUFFER: glDeleteBuffers(1, &name); break;
    case Kind::VERTEX_ARRAY: glDeleteVertexArrays(1, &name); break;
    case Kind::FRAMEBUFFER: glDeleteFramebuffers(1, &name); break;
    case Kind::RENDERBUFFER: glDeleteRenderbuffers(1, &name); break;
    case Kind::PROGRAM: glDeleteProgram(name); break;
    }
}

GlObject linkProgram(const char* vertexSource, const char* fragmentSource) {
    GlObject program(GlObject::Kind::PROGRAM);
    attachShader(program.id(), GL_VERTEX_SHADER, vertexSource);
    attachShader(program.id(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program.id());

    GLint isLinked = 0;
    glGetProgramiv(program.id(), GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(program.id(), message.size(), nullptr, message.data());
        throw std::runtime_error(std::string("A shader program did not link: ") + message.data());
    }
    return program;
}

} // namespace brackwell
