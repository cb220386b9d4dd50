/*
 * Manages the framebuffers that are drawn into and copies pictures and depths between them. Colour
 * and scene targets allocate storage when their size changes, while a depth target gets its
 * storage once, in the constructor. Bind sets the viewport along with the framebuffer and takes
 * over the reading side too, so the copies that use it bind their target first and their source
 * for reading afterwards.
 */
#include "engine/render/gl/Targets.h"

#include <utility>

namespace engine::gl {
namespace {

void BindForDrawing(GLuint framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

// The framebuffer has to be bound already, as the attachment goes to whichever is bound. Colour
// and depth need the same sample count to make a complete framebuffer.
void AttachStorage(GLenum attachment, GLuint renderbuffer, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

void ColorTarget::Resize(glm::ivec2 size) {
    // The exchange hands back the old size while storing the new one; an equal size keeps the
    // picture.
    if (std::exchange(m_size, size) == size) return;
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 exists, and without this limit the default filter would want smaller levels
    // too.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);

    // A target may first be asked for in the middle of a pass.
    const GLint previous = Limit(GL_DRAW_FRAMEBUFFER_BINDING);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    ClearColor(kClear);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, previous);
}

void ColorTarget::Bind() const {
    BindForDrawing(m_framebuffer, m_size);
}

Bitmap ColorTarget::ReadOpaque() const {
    Bitmap bitmap = Bitmap::Blank(m_size.x, m_size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    for (std::size_t alpha = 3; alpha < bitmap.bytes.size(); alpha += 4) bitmap.bytes[alpha] = UINT8_MAX;
    return bitmap;
}

void ColorTarget::CopyToWindow() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The rows land in reverse order, so the target's row 0 comes out above the others in the
    // window.
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, m_size.y, m_size.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void SceneTarget::Resize(glm::ivec2 size, int samples) {
    if (std::exchange(m_size, size) == size) return;
    Bind();
    AttachStorage(GL_COLOR_ATTACHMENT0, m_color, GL_RGBA8, size, samples);
    AttachStorage(GL_DEPTH_ATTACHMENT, m_depth, GL_DEPTH_COMPONENT24, size, samples);
}

void SceneTarget::Bind() const {
    BindForDrawing(m_framebuffer, m_size);
}

void SceneTarget::ResolveInto(const ColorTarget& target) const {
    target.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

DepthTarget::DepthTarget(int size) : m_size(size) {
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With linear filtering, a lookup can then blend the results of comparisons instead of the
    // depths.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_texture, 0);
}

void DepthTarget::Bind() const {
    BindForDrawing(m_framebuffer, glm::ivec2(m_size));
}

void DepthTarget::CopyInto(const DepthTarget& target, glm::ivec4 region) const {
    target.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    // Copying depth requires GL_NEAREST and the same format on both sides, which the constructor
    // sees to.
    glBlitFramebuffer(region.x, region.y, region.z, region.w, region.x, region.y, region.z, region.w,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine::gl
