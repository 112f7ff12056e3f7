#pragma once

#include <GLES3/gl3.h>
#include <span>
#include <utility>

#include "Engine/Math/Math.h"

namespace Engine {
class Texture;
}

namespace Engine::Gl {

/// Owns one OpenGL object.
template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &_name); }
    ~Name() { Delete(1, &_name); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

inline constexpr int SHADOW_MAP_UNIT = 1;

/// Leaves the buffer bound.
template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

/// Feeds an attribute from the bound buffer; bytes are read as 0 to 1.
void PointAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset);

void SetEnabled(GLenum capability, bool isEnabled);

/// Binds to the first unit, after sending what has changed.
void Bind(const Texture& texture);

struct TargetFormat {
    glm::ivec2 size{};
    GLenum color = GL_RGB8;  // or GL_NONE: a shadow map
    bool hasDepth = true;
    int samples = 0;

    bool operator==(const TargetFormat&) const = default;
};

/// Somewhere to draw other than the window.
class Target {
public:
    explicit Target(const TargetFormat& format);

    const TargetFormat format;
    Framebuffer framebuffer;
    TextureName texture;  // the colour, or a shadow map's depth; empty when multisampled

private:
    Renderbuffer _samples;
    Renderbuffer _depth;
};

}
