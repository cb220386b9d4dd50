#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// A texture that can be drawn into.
class ColorTarget {
public:
    /// A new size leaves it transparent.
    void Resize(glm::ivec2 size);
    glm::ivec2 Size() const { return m_size; }
    GLuint TextureName() const { return m_texture; }

    void Bind() const;
    Bitmap ReadOpaque() const;
    void CopyToWindow() const;

private:
    glm::ivec2 m_size{0};
    TextureObject m_texture;
    Framebuffer m_framebuffer;
};

/// Multisampled colour and depth, for cameras to draw into.
class SceneTarget {
public:
    void Resize(glm::ivec2 size, int samples);
    void Bind() const;
    /// `target` has the same size.
    void ResolveInto(const ColorTarget& target) const;

private:
    glm::ivec2 m_size{0};
    Renderbuffer m_color;
    Renderbuffer m_depth;
    Framebuffer m_framebuffer;
};

/// A square depth texture that shaders compare with.
class DepthTarget {
public:
    explicit DepthTarget(int size);

    GLuint TextureName() const { return m_texture; }
    void Bind() const;
    /// `region` is the lower and the upper corner.
    void CopyInto(const DepthTarget& target, glm::ivec4 region) const;

private:
    int m_size;
    TextureObject m_texture;
    Framebuffer m_framebuffer;
};

}  // namespace engine::gl
