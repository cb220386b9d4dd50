#pragma once

#include "engine/render/drawables/Drawable.h"
#include "engine/render/drawables/MeshCells.h"
#include "engine/render/model/Model.h"

namespace engine {

/// Strews models over a rectangle around its object, standing on the terrain. They are only a picture, without objects
/// or colliders, and stay where they were first drawn.
class Scatter : public Drawable {
public:
    std::vector<Asset<Model>> models;
    ColorNames colors;
    int count = 20;
    Vec2 size{100, 100};
    /// The least and the most.
    Vec2 scale{0.8f, 1.3f};
    int seed = 1;
    /// How far they keep from the terrain's areas and roads; none lets them stand there too.
    std::optional<float> clearance = 1.0f;
    /// Keeps them out of water.
    std::optional<float> minHeight;
    bool castShadows = true;

    static void Describe(Fields<Scatter>& fields);

    void Draw(DrawList& list) override;

private:
    void Strew();
    std::optional<Vec3> FreeGroundAt(Vec3 position) const;

    bool m_strewn = false;
    MeshCells m_cells;
};

}  // namespace engine
