/*
 * Makes the OpenGL copies of textures and the framebuffers that are drawn into instead of the
 * window. `Bind` creates a texture's copy on first use, uploads the patches that have gathered
 * since and leaves the texture bound. A `Target` builds its attachments from a `TargetFormat`,
 * then checks the whole. The helpers work on whatever is bound at the time, so the order of the
 * binding calls matters throughout.
 */
#include "Engine/Render/Gl/GlObjects.h"

#include "Engine/Render/Texture.h"

namespace Engine::Gl {
namespace {

// The storage is immutable: size, format and level count can be set only once for a name. Leaves
// the texture bound, which the upload or attachment that follows relies on.
void Allocate(GLuint name, GLenum format, glm::ivec2 size, Texture::Sampling sampling) {
    const GLint wrap = sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, sampling.levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void Send(const Bitmap& bitmap, glm::ivec2 topLeft, int level, int levels) {
    glTexSubImage2D(GL_TEXTURE_2D, level, topLeft.x, topLeft.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    // Each level gets the same patch at half the size and half the offset: with three levels, a
    // patch at (32, 16) goes on to (16, 8) and (8, 4).
    if (level + 1 < levels) Send(bitmap.Halved(), topLeft / 2, level + 1, levels);
}

void Attach(GLuint renderbuffer, GLenum attachment, GLenum storage, const TargetFormat& format) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples, storage, format.size.x, format.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

struct TextureCopy final : DeviceCopy {
    explicit TextureCopy(const Texture& texture) {
        Allocate(name, GL_RGBA8, {texture.Width(), texture.Height()}, texture.GetSampling());
        // New storage has undefined contents, so a texture without waiting patches is given a new
        // bitmap at once.
        if (texture.PendingPatches().empty()) Send(Bitmap(texture.Width(), texture.Height()), {0, 0}, 0, 1);
    }

    TextureName name;
};

}

void PointAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // With a buffer bound, the pointer argument is a byte offset into it, and the attribute
    // remembers that buffer even after another is bound.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void SetEnabled(GLenum capability, bool isEnabled) { (isEnabled ? glEnable : glDisable)(capability); }

void Bind(const Texture& texture) {
    if (!texture.OnDevice()) texture.OnDevice() = std::make_shared<TextureCopy>(texture);
    glBindTexture(GL_TEXTURE_2D, static_cast<const TextureCopy&>(*texture.OnDevice()).name);
    for (const Texture::Patch& patch : texture.PendingPatches())
        Send(patch.bitmap, patch.topLeft, 0, texture.GetSampling().levels);
    texture.MarkPatchesTaken();
}

Target::Target(const TargetFormat& format) : format(format) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (format.color == GL_NONE) {
        Allocate(texture, GL_DEPTH_COMPONENT16, format.size, {});
        // Sampling then returns the result of a depth comparison instead of the depth itself, as a
        // shadow sampler needs.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    } else {
        // Multisampled colour lives in a renderbuffer, which shaders cannot sample, so `texture`
        // gets no storage here.
        if (format.samples > 0) {
            Attach(_samples, GL_COLOR_ATTACHMENT0, format.color, format);
        } else {
            Allocate(texture, format.color, format.size, {});
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        }
        if (format.hasDepth) Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, format);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("The graphics device cannot draw a picture of this size");
}

}
