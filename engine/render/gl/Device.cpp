/*
 * Keeps GPU copies of textures, render targets and meshes, and issues the indexed draws. Binding
 * or drawing asks a Mirror for the copy by the original's revision, and the callback given there
 * uploads only when that revision is new or changed. BeginFrame resets the figures and drops the
 * copies whose originals are gone.
 */
#include "engine/render/gl/Device.h"

namespace engine::gl {
namespace {

// Adding 127 before the division rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 =
// 100. Opaque pixels would not change and are skipped.
std::vector<std::uint8_t> Premultiplied(std::vector<std::uint8_t> rgba) {
    for (std::size_t pixel = 0; pixel < rgba.size(); pixel += 4) {
        const unsigned alpha = rgba[pixel + 3];
        if (alpha == UINT8_MAX) continue;
        for (std::size_t i = pixel; i < pixel + 3; ++i) rgba[i] = (rgba[i] * alpha + UINT8_MAX / 2) / UINT8_MAX;
    }
    return rgba;
}

/// Into the bound texture.
void UploadPixels(const Bitmap& bitmap) {
    if (bitmap.format == PixelFormat::Rgba) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     Premultiplied(bitmap.bytes).data());
        return;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, bitmap.width, bitmap.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 bitmap.bytes.data());
    // Green, blue and alpha read the red channel too, so a byte of coverage reaches the shader as
    // premultiplied white.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

/// Into the bound vertex array.
void UploadMesh(const Mesh& mesh, GLuint vertices, GLuint indices) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(), GL_STATIC_DRAW);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    // SetAttribute normalises what is not GL_FLOAT, so bytes from 0 to 255 arrive as 0 to 1.
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(4, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, emission));
}

}  // namespace

Device::Device() {
    for (const Sampling sampling : EnumValues<Sampling>()) {
        const GLuint sampler = m_samplers[static_cast<std::size_t>(sampling)];
        const GLint wrap = sampling == Sampling::Repeated ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                            sampling == Sampling::Flat ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    }
    // GL expects rows padded to 4 bytes by default, so a one-channel bitmap 5 pixels wide would be
    // read at 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Device::BeginFrame() {
    m_figures = {};
    m_textures.DropOrphans();
    m_targets.DropOrphans();
    m_meshes.DropOrphans();
}

void Device::BindTexture(TextureUnit unit, const Texture& texture, Sampling sampling) {
    // Must come before the lookup: an upload binds its texture to the active unit and would
    // otherwise displace another unit's.
    glActiveTexture(GL_TEXTURE0 + unit);
    if (texture.IsRenderTarget()) return BindTexture(unit, TargetOf(texture).TextureName(), sampling);

    TextureCopy& copy = m_textures.Get(texture.GetRevision(), [&](TextureCopy& stale) {
        glBindTexture(GL_TEXTURE_2D, stale.name);
        UploadPixels(texture.Pixels());
        stale.hasMipmaps = false;
    });
    BindTexture(unit, copy.name, sampling);
    // Mipmaps are made once for each upload, and only when a sampling that reads them comes along.
    // The call works on the texture bound just above.
    if (sampling != Sampling::Flat && !std::exchange(copy.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
}

void Device::BindTexture(TextureUnit unit, GLuint name, Sampling sampling) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
    glBindSampler(unit, m_samplers[static_cast<std::size_t>(sampling)]);
}

ColorTarget& Device::TargetOf(const Texture& renderTarget) {
    return m_targets.Get(renderTarget.GetRevision(), [&](ColorTarget& target) { target.Resize(renderTarget.Size()); });
}

void Device::DrawSection(const Mesh& mesh, const Mesh::Section& section) {
    const MeshCopy& copy = m_meshes.Get(mesh.revision, [&](MeshCopy& stale) {
        // The index buffer's binding is stored in the bound vertex array, so this has to precede
        // UploadMesh.
        glBindVertexArray(stale.layout);
        UploadMesh(mesh, stale.vertices, stale.indices);
    });
    glBindVertexArray(copy.layout);
    DrawIndices(section.firstIndex, section.indexCount);
}

void Device::DrawIndices(std::uint32_t first, std::uint32_t count) {
    // Indices take 4 bytes, so a first index of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, BufferOffset(first * sizeof first));
    ++m_figures.draws;
    m_figures.triangles += static_cast<int>(count / 3);
}

}  // namespace engine::gl
