// Everything is drawn upside down, so that the rows of every texture and target run from the top, as a bitmap's do.
// Colours are premultiplied by their alpha.
#pragma once

#include "engine/core/Color.h"

#include <GLES3/gl3.h>
#include <glm/mat3x3.hpp>

namespace engine::gl {

/// Owns one GL object.
template <auto kGenerate, auto kDelete>
class Object {
public:
    Object() { kGenerate(1, &m_name); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() { kDelete(1, &m_name); }

    operator GLuint() const { return m_name; }

private:
    GLuint m_name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Object<glGenSamplers, glDeleteSamplers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

inline int Limit(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

inline void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

/// -1 for a matrix that mirrors.
inline float Handedness(const Mat4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0 ? -1 : 1;
}

inline void SetCulling(bool cullBackFaces, const Mat4& matrix) {
    SetEnabled(GL_CULL_FACE, cullBackFaces);
    glFrontFace(Handedness(matrix) > 0 ? GL_CCW : GL_CW);
}

inline void ClearColor(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

inline void ClearDepth() {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

/// GL takes an offset into the bound buffer as a pointer.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

inline void SetAttribute(GLuint location, int count, GLenum type, int stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, BufferOffset(offset));
}

}  // namespace engine::gl
