#pragma once

#include "engine/render/Material.h"
#include "engine/render/drawables/Drawable.h"
#include "engine/render/model/Mesh.h"

#include <optional>

namespace engine {

/// Heights on a regular grid, in a terrain's own space. Each cell is two triangles, split from its corner (x, z) to its
/// corner (x + 1, z + 1).
struct HeightGrid {
    /// Points along X and along Z.
    int columns = 0;
    int rows = 0;
    /// The X and Z of the first point.
    Vec2 origin;
    float spacing = 1;
    /// Row by row.
    std::vector<float> heights;

    float At(int column, int row) const { return heights[row * columns + column]; }
    Vec3 PointAt(int column, int row) const {
        return {origin.x + column * spacing, At(column, row), origin.y + row * spacing};
    }
    /// The height of the surface; beyond the edge, the edge's.
    float Sample(Vec2 point) const;
};

/// A rise or hollow with a round foot.
struct TerrainHill {
    Vec2 at;
    float radius = 20;
    float height = 5;

    static void Describe(Fields<TerrainHill>& fields);
};

/// Ground that is levelled, and perhaps coloured: a rounded rectangle, or a road along `path`.
struct TerrainArea {
    Vec2 at;
    Vec2 size;
    std::vector<Vec2> path;
    /// Of a road.
    float width = 6;
    /// None leaves the ground as it is and only colours it.
    std::optional<float> height = 0.0f;
    /// How far beyond its edge the ground takes to return to its own height.
    float blend = 10;
    std::optional<Color> color;

    static void Describe(Fields<TerrainArea>& fields);

    /// How far a point lies outside; negative inside.
    float DistanceTo(Vec2 point) const;
};

/// Rolling ground centred on its object, with a ring of hills that closes the view. It follows its object's position,
/// not its rotation or scale. Its fields are read once, when it is first used.
class Terrain : public Drawable {
public:
    Vec2 size{600, 600};
    float cellSize = 5;
    int seed = 1;
    /// The height of the rolling, and the distance from crest to crest.
    float roughness = 3;
    float wavelength = 45;
    /// The ring of hills: its height, and the share of the way from the centre to the edge at which it begins.
    float rimHeight = 45;
    float rimStart = 0.5f;
    std::vector<TerrainHill> hills;
    /// Later ones lie over earlier ones.
    std::vector<TerrainArea> areas;
    /// The ground drifts between the two colours, and turns to `slopeColor` where it is steep.
    std::array<Color, 2> colors{Color::Hex(0xE8C07D), Color::Hex(0xD9A95F)};
    Color slopeColor = Color::Hex(0xC48A52);
    /// A pale texture that repeats over the ground every `detailSize` units; by default "Textures/Ground".
    Asset<Texture> detail;
    float detailSize = 14;

    static void Describe(Fields<Terrain>& fields);
    void OnLoaded(const LoadContext& context) const;

    /// The first enabled terrain.
    static Ref<Terrain> Active();

    const HeightGrid& Grid() const;
    /// The world height of the ground under a world position.
    float SampleHeight(Vec3 position) const;
    /// This terrain's smooth noise, from about -1 to 1.
    float Undulation(Vec2 point, float crestDistance) const;

    void Draw(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float HeightAt(Vec2 point) const;
    float RimHeightAt(Vec2 point) const;

    mutable HeightGrid m_grid;
    std::vector<Mesh> m_chunks;
    Asset<Material> m_material;
};

}  // namespace engine
