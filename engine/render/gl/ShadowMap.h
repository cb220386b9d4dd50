#pragma once

#include "engine/render/drawables/DrawList.h"
#include "engine/render/gl/Device.h"

#include <unordered_set>

namespace engine::gl {

/// The sun's depth map of what lies ahead of a camera. Casters that stand still are drawn once, into a map of their
/// own; in each frame only the patches that the others covered are restored from it and drawn over.
class ShadowMap {
public:
    ShadowMap(Device& device, int size);

    void Update(const DrawList& list, Quat sunRotation, float distance);

    GLuint TextureName() const { return m_map.TextureName(); }
    /// From the world to the cube from -1 to 1 that the map covers.
    const Mat4& Projection() const { return m_projection; }
    /// In texture coordinates.
    float Texel() const { return 1.0f / m_size; }
    float TexelInWorld() const { return m_coverage.width / m_size; }

private:
    struct Coverage {
        Quat sunRotation = kIdentity;
        /// In the sun's space.
        Vec3 centre = kZero;
        float width = 0;
    };

    struct Caster {
        const DrawList::Item* item = nullptr;
        /// The same from frame to frame for as long as it casts the same shadow.
        std::uint64_t key = 0;
    };

    /// Moves the coverage if the camera has strayed from it; returns whether it did.
    bool Follow(const DrawList& list, Quat sunRotation, float distance);
    std::vector<Caster> CollectCasters(const DrawList& list) const;
    bool IsStillMapStale(std::span<const Caster> casters) const;
    void RedrawStillMap(std::span<const Caster> casters);
    void DrawMovers(std::span<const Caster> casters);
    void Draw(const DrawList::Item& item);
    glm::ivec4 PatchOf(const Bounds& bounds) const;

    Device& m_device;
    int m_size;
    Program m_program;
    DepthTarget m_stillMap;
    DepthTarget m_map;
    Coverage m_coverage;
    Mat4 m_projection{1};
    std::unordered_set<std::uint64_t> m_inStillMap;
    std::unordered_set<std::uint64_t> m_seenLastTime;
    std::vector<glm::ivec4> m_patchesToRestore;
    int m_updatesSinceRedraw = 0;
};

}  // namespace engine::gl
