/*
 * Renders the depth map in two layers, telling casters apart by a hash of what shapes their
 * shadows. Update first moves the coverage if it must, since both the choice of casters and the
 * drawing use the projection set there. It then redraws the still map if the coverage moved or the
 * map went stale, and lays the remaining casters over a restored copy. The keys are remembered
 * last, because being at rest means having had the same key in the update before.
 */
#include "engine/render/gl/ShadowMap.h"

#include "engine/render/Frustum.h"
#include "engine/render/gl/Shaders.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine::gl {
namespace {

// Shares of the map's width.
constexpr float kCentreAhead = 0.3f;
constexpr float kAllowedStray = 0.1f;
constexpr float kHalfDepth = 1.2f;

/// Casters that have come to rest join the still map once they have this many indices, but not in quick succession.
constexpr std::uint32_t kIndicesWorthRedraw = 9000;
// The count starts at 0 after a redraw and has to exceed this, so the eleventh update is the first
// that can qualify.
constexpr int kUpdatesBetweenRedraws = 10;
/// With more patches than this, one copy of the area around them all is quicker.
constexpr std::size_t kMostPatches = 64;

// The matrix is part of the key, so a caster that moves gets a new one and counts as a mover.
std::uint64_t KeyOf(const DrawList::Item& item) {
    struct {
        const void* mesh;
        std::uint64_t revision;
        std::uint64_t firstIndex;
        Mat4 matrix;
    } const traits{item.mesh->revision.Identity(), item.mesh->revision.Number(), item.section.firstIndex, item.matrix};
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(&traits), sizeof traits});
}

// Needs at least one patch, as it starts from the first.
glm::ivec4 Around(std::span<const glm::ivec4> patches) {
    glm::ivec4 all = patches.front();
    for (const glm::ivec4& patch : patches) {
        all = {std::min(all.x, patch.x), std::min(all.y, patch.y), std::max(all.z, patch.z), std::max(all.w, patch.w)};
    }
    return all;
}

}  // namespace

ShadowMap::ShadowMap(Device& device, int size)
    : m_device(device), m_size(size), m_program(kShadowShader), m_stillMap(size), m_map(size) {}

void ShadowMap::Update(const DrawList& list, Quat sunRotation, float distance) {
    const bool moved = Follow(list, sunRotation, distance);
    const std::vector<Caster> casters = CollectCasters(list);

    m_program.Use();
    glEnable(GL_DEPTH_TEST);
    // Clearing depth obeys this mask too.
    glDepthMask(GL_TRUE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4);
    ++m_updatesSinceRedraw;
    if (moved || IsStillMapStale(casters)) RedrawStillMap(casters);
    DrawMovers(casters);
    glDisable(GL_POLYGON_OFFSET_FILL);

    m_seenLastTime.clear();
    for (const Caster& caster : casters) m_seenLastTime.insert(caster.key);
}

bool ShadowMap::Follow(const DrawList& list, Quat sunRotation, float distance) {
    const Quat toSunSpace = glm::conjugate(sunRotation);
    const Vec3 wanted =
        toSunSpace * (list.CameraPosition() + list.CameraRotation() * kForward * (distance * kCentreAhead));
    if (sunRotation == m_coverage.sunRotation && distance == m_coverage.width &&
        glm::distance(wanted, m_coverage.centre) < distance * kAllowedStray) {
        return false;
    }

    // Moving by whole texels keeps the shadows' edges as they were.
    const float texel = distance / m_size;
    m_coverage = {sunRotation, glm::round(wanted / texel) * texel, distance};
    const float half = distance * 0.5f;
    // Bottom and top are swapped, which flips y and with it the winding of the triangles.
    m_projection = glm::orthoLH_NO(-half, half, half, -half, -distance * kHalfDepth, distance * kHalfDepth) *
                   ComposeMatrix(-m_coverage.centre, toSunSpace, kOne);
    return true;
}

std::vector<ShadowMap::Caster> ShadowMap::CollectCasters(const DrawList& list) const {
    const Frustum covered(m_projection);
    std::vector<Caster> casters;
    for (const DrawList::Item& item : list.Items()) {
        if (item.options.castShadows && item.material->blend == Blend::Opaque && covered.Touches(item.bounds)) {
            casters.push_back({&item, KeyOf(item)});
        }
    }
    return casters;
}

bool ShadowMap::IsStillMapStale(std::span<const Caster> casters) const {
    std::unordered_set<std::uint64_t> stillThere;
    std::uint32_t restingIndices = 0;
    for (const Caster& caster : casters) {
        if (m_inStillMap.contains(caster.key)) {
            stillThere.insert(caster.key);
        } else if (m_seenLastTime.contains(caster.key)) {
            restingIndices += caster.item->section.indexCount;
        }
    }
    // A key that is gone leaves depth behind that only a full redraw removes. The set counts equal
    // keys once, or two equal casters could hide one that left.
    return stillThere.size() < m_inStillMap.size() ||
           (restingIndices > kIndicesWorthRedraw && m_updatesSinceRedraw > kUpdatesBetweenRedraws);
}

void ShadowMap::RedrawStillMap(std::span<const Caster> casters) {
    m_stillMap.Bind();
    ClearDepth();
    m_inStillMap.clear();
    for (const Caster& caster : casters) {
        // Casters that were not there in the last update are left to DrawMovers; equal keys are
        // drawn once.
        if (m_seenLastTime.contains(caster.key) && m_inStillMap.insert(caster.key).second) Draw(*caster.item);
    }
    // The other map still holds depths from before the redraw, so all of it is replaced.
    m_patchesToRestore = {{0, 0, m_size, m_size}};
    m_updatesSinceRedraw = 0;
}

void ShadowMap::DrawMovers(std::span<const Caster> casters) {
    if (m_patchesToRestore.size() > kMostPatches) m_patchesToRestore = {Around(m_patchesToRestore)};
    // Restoring comes before drawing, or it would wipe out the new movers. The exchange empties
    // the list for this update's patches.
    for (const glm::ivec4& patch : std::exchange(m_patchesToRestore, {})) m_stillMap.CopyInto(m_map, patch);

    // Without patches to restore, nothing has bound this map yet.
    m_map.Bind();
    for (const Caster& caster : casters) {
        if (m_inStillMap.contains(caster.key)) continue;
        Draw(*caster.item);
        m_patchesToRestore.push_back(PatchOf(caster.item->bounds));
    }
}

void ShadowMap::Draw(const DrawList::Item& item) {
    const Mat4 matrix = m_projection * item.matrix;
    m_program.SetDrawValues({&matrix[0], 4});
    SetCulling(!item.material->doubleSided, item.matrix);
    m_device.DrawSection(*item.mesh, item.section);
}

glm::ivec4 ShadowMap::PatchOf(const Bounds& bounds) const {
    const Bounds projected = bounds.Transformed(m_projection);
    const Vec4 corners = (Vec4(Vec2(projected.min), Vec2(projected.max)) * 0.5f + 0.5f) * static_cast<float>(m_size);
    // The conversion to integers cuts off fractions, so the upper corner gets 2: one for the cut
    // and one as a margin. With a size of 1000, 640.6 ends up as 642. Clamping keeps the patch on
    // the map.
    return glm::clamp(corners + Vec4(-1, -1, 2, 2), 0.0f, static_cast<float>(m_size));
}

}  // namespace engine::gl
