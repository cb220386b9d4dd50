#pragma once

#include "engine/render/Frustum.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/world/SkyDome.h"

namespace engine {
class Camera;
class Light;
}  // namespace engine

namespace engine::gl {

/// Draws what one camera sees.
class ScenePass {
public:
    /// A `shadowMapSize` of 0 draws no shadows.
    ScenePass(Device& device, int shadowMapSize);

    /// `isFirst` says that the target holds no picture to keep.
    void Draw(const Camera& camera, const SceneTarget& target, bool isFirst);

private:
    void ChooseLights(const Camera& camera, const Frustum& view);
    void Collect(const Camera& camera);
    void UpdateShadows(const Camera& camera);
    void UploadView(const Camera& camera, const Mat4& viewProjection);
    std::vector<const DrawList::Item*> VisibleInOrder(const Frustum& view) const;
    unsigned VariantFor(const DrawList::Item& item) const;
    void DrawItem(const DrawList::Item& item);

    Device& m_device;
    ProgramVariants m_programs;
    Buffer m_viewBuffer;
    std::optional<ShadowMap> m_shadowMap;
    SkyDome m_skyDome;
    DrawList m_list;

    // Of the camera being drawn.
    const Light* m_sun = nullptr;
    std::vector<const Light*> m_lamps;
    std::optional<Frustum> m_shadowed;
};

}  // namespace engine::gl
