#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Targets.h"
#include "engine/render/model/Mesh.h"

#include <unordered_map>

namespace engine::gl {

/// The GPU's copies of things that have a `Revision`.
template <class Copy>
class Mirror {
public:
    /// Calls `upload(copy)` first if the original is new or has changed.
    template <class Upload>
    Copy& Get(const Revision& revision, const Upload& upload) {
        Entry& entry = m_entries[revision.Identity()];
        if (std::exchange(entry.number, revision.Number()) != revision.Number()) {
            entry.original = revision.Lifetime();
            upload(entry.copy);
        }
        return entry.copy;
    }

    void DropOrphans() {
        std::erase_if(m_entries, [](const auto& entry) { return entry.second.original.expired(); });
    }

private:
    struct Entry {
        /// Also keeps the original's identity from being used again.
        std::weak_ptr<const void> original;
        std::uint64_t number = 0;
        Copy copy;
    };

    std::unordered_map<const void*, Entry> m_entries;
};

/// `Flat` is for the screen's plane; the others use mipmaps.
enum class Sampling { Flat, Clamped, Repeated };

/// Uploads textures and meshes when they are first drawn, and counts the draws.
class Device {
public:
    Device();

    void BeginFrame();
    DrawFigures Figures() const { return m_figures; }

    void BindTexture(TextureUnit unit, const Texture& texture, Sampling sampling);
    void BindTexture(TextureUnit unit, GLuint name, Sampling sampling);
    ColorTarget& TargetOf(const Texture& renderTarget);

    void DrawSection(const Mesh& mesh, const Mesh::Section& section);
    /// From the bound vertex array.
    void DrawIndices(std::uint32_t first, std::uint32_t count);

private:
    struct TextureCopy {
        TextureObject name;
        bool hasMipmaps = false;
    };

    struct MeshCopy {
        VertexArray layout;
        Buffer vertices;
        Buffer indices;
    };

    Mirror<TextureCopy> m_textures;
    Mirror<ColorTarget> m_targets;
    Mirror<MeshCopy> m_meshes;
    std::array<Sampler, 3> m_samplers;
    DrawFigures m_figures;
};

}  // namespace engine::gl
