#pragma once

#include "engine/render/drawables/DrawList.h"
#include "engine/render/world/Sky.h"

namespace engine {

/// A sky as meshes around the camera: the gradient, the sun or moon, stars and drifting clouds.
class SkyDome {
public:
    /// Nothing of it comes nearer than this share of the far clipping distance.
    static constexpr float kNearestShare = 0.65f;

    void Draw(DrawList& list, const Sky& sky, Vec3 toSun, float farClip);

private:
    void Build(const Sky& sky);

    std::optional<Sky> m_builtFor;
    Mesh m_gradient;
    Mesh m_disc;
    std::vector<Mesh> m_clouds;
    Asset<Material> m_material =
        std::make_shared<Material>(Material{.lit = false, .doubleSided = true, .renderQueue = Material::kSkyQueue});
};

}  // namespace engine
