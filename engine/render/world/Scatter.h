#pragma once

#include "engine/render/drawables/Drawable.h"
#include "engine/render/drawables/MeshCells.h"
#include "engine/render/model/Model.h"

namespace engine {

class Terrain;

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

    /// Where one model stands.
    struct Placement {
        const Asset<Model>* model = nullptr;
        Mat4 matrix{1};
        float brightness = 1;
    };

    static void Describe(Fields<Scatter>& fields);

    /// Where the models stand on `ground`, or on flat ground without it: the same each time for the same fields.
    std::vector<Placement> Placements(const Terrain* ground) const;

    void Draw(DrawList& list) override;

private:
    void Strew();
    std::optional<Vec3> FreeGroundAt(const Terrain* ground, Vec3 position) const;

    bool m_strewn = false;
    MeshCells m_cells;
};

}  // namespace engine
