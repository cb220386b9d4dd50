/*
 * Turns a height grid into coloured, flat-shaded meshes, one for each block of up to 10 by 10
 * cells. Each triangle of the grid gets one normal and one brightness, then goes down the coloured
 * areas from the uppermost until one covers it or none is left and the ground's own colour is
 * used. A triangle that an area's edge crosses is quartered until the edge is nearly straight
 * within it, then cut along it. One noise stream runs through the chunks in turn, so the order in
 * which facets are visited decides their brightness.
 */
#include "engine/render/world/TerrainMesher.h"

#include "engine/render/model/Noise.h"
#include "engine/render/world/Terrain.h"

#include <numeric>

namespace engine {
namespace {

constexpr int kChunkCells = 10;
constexpr float kPatchDistance = 22;
constexpr float kFacetVariation = 0.014f;
/// The upward share of the normal at which the slope's colour begins, and at which it has taken over.
constexpr float kGentleSlope = 0.96f;
constexpr float kSteepSlope = 0.74f;
/// A facet is divided until an area's edge is this near to a straight line within it, but not for ever.
constexpr float kEdgeTolerance = 0.12f;
// Three rounds of quartering give at most 64 pieces, with sides an eighth of the facet's. The
// count carries over from one area to those below it, so overlapping areas share this limit.
constexpr int kMostDivisions = 3;
/// Pieces overlap by this much, or the sky would sparkle through where a corner of one meets the side of another.
constexpr float kOverlap = 0.004f;

using Triangle = std::array<Vec3, 3>;

Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}

/// Adds one triangle of the grid to a mesh, in pieces where coloured areas cross it.
class FacetPainter {
public:
    FacetPainter(const Terrain& terrain, Mesh& mesh, Vec3 normal, float brightness)
        : m_terrain(terrain), m_mesh(mesh), m_normal(normal), m_brightness(brightness) {}

    /// `areas` are those that may yet cover it, the uppermost last.
    void Paint(const Triangle& triangle, std::span<const TerrainArea> areas, int divisions = 0) {
        if (areas.empty()) return Emit(triangle, nullptr);
        const TerrainArea& area = areas.back();
        const std::span<const TerrainArea> below = areas.first(areas.size() - 1);
        // An area without a colour has nothing to paint, so what lies beneath it shows.
        if (!area.color) return Paint(triangle, below, divisions);

        const Vec3 centre = (triangle[0] + triangle[1] + triangle[2]) / 3.0f;
        // The radius of a ball about the centre that holds the whole triangle. A level facet of a
        // 5-unit cell has a reach of about 3.73, so an area whose edge is 4 units from the centre
        // either misses it or covers it whole.
        float reach = 0;
        for (const Vec3& corner : triangle) reach = std::max(reach, glm::distance(corner, centre));
        const float distance = area.DistanceTo(OnGround(centre));
        if (distance > reach) return Paint(triangle, below, divisions);
        // Wholly covered, so the areas below can't show and are not visited.
        if (distance < -reach) return Emit(triangle, &area);
        if (divisions == kMostDivisions || IsEdgeStraight(triangle, area)) return Cut(triangle, area, below, divisions);
        // The quarters get the full list again, this area included, since each may lie inside,
        // outside or across its edge.
        for (const Triangle& quarter : Quarters(triangle)) Paint(quarter, areas, divisions + 1);
    }

private:
    static std::array<Triangle, 4> Quarters(const Triangle& triangle) {
        const auto& [a, b, c] = triangle;
        const Vec3 ab = (a + b) * 0.5f, bc = (b + c) * 0.5f, ca = (c + a) * 0.5f;
        // Each quarter keeps the winding of the whole, so its front stays on the same side.
        return {{{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}}};
    }

    static bool IsEdgeStraight(const Triangle& triangle, const TerrainArea& area) {
        for (std::size_t i = 0; i < 3; ++i) {
            const Vec2 from = OnGround(triangle[i]), to = OnGround(triangle[(i + 1) % 3]);
            // Beside a straight edge the distance changes evenly along a side, so the middle has
            // the mean of its ends. Ends at -1 and 2 lead one to expect 0.5; a measured 0.7 is off
            // by 0.2, beyond the tolerance, and the edge counts as curved.
            const float expected = (area.DistanceTo(from) + area.DistanceTo(to)) * 0.5f;
            if (std::abs(area.DistanceTo((from + to) * 0.5f) - expected) > kEdgeTolerance) return false;
        }
        return true;
    }

    // Walks round the triangle and sorts its corners by side, adding each crossing point to both
    // pieces so that they meet along the cut. The covered piece is finished, while the rest goes
    // on to the areas below.
    void Cut(const Triangle& triangle, const TerrainArea& area, std::span<const TerrainArea> below, int divisions) {
        std::vector<Vec3> inside, outside;
        for (std::size_t i = 0; i < 3; ++i) {
            const Vec3& from = triangle[i];
            const Vec3& to = triangle[(i + 1) % 3];
            const float fromDistance = area.DistanceTo(OnGround(from)), toDistance = area.DistanceTo(OnGround(to));
            (fromDistance < 0 ? inside : outside).push_back(from);
            // Past this line the two distances differ in sign, so the division below can't be by
            // zero. From -1 to 3 the crossing lies at -1 / -4, a quarter of the way.
            if ((fromDistance < 0) == (toDistance < 0)) continue;
            inside.push_back(Lerp(from, to, fromDistance / (fromDistance - toDistance)));
            outside.push_back(inside.back());
        }
        Emit(inside, &area);
        // What is left has three or four corners when the edge crosses, and is split into a fan
        // because Paint takes triangles only.
        for (std::size_t i = 2; i < outside.size(); ++i)
            Paint({outside[0], outside[i - 1], outside[i]}, below, divisions);
    }

    void Emit(std::span<const Vec3> polygon, const TerrainArea* area) {
        const Vec3 centre = std::accumulate(polygon.begin(), polygon.end(), kZero) / static_cast<float>(polygon.size());
        std::vector<Vertex> corners;
        for (const Vec3& point : polygon) {
            const Color color = Brightened(area ? *area->color : GroundColorAt(point), m_brightness);
            // Only the position moves outwards. Colour and texture coordinates come from the true
            // point, so the texture runs on unbroken from piece to piece.
            corners.push_back({point + Normalized(point - centre) * kOverlap, m_normal,
                               OnGround(point) / m_terrain.detailSize, Pack(color)});
        }
        m_mesh.AddPolygon(corners);
    }

    Color GroundColorAt(Vec3 point) const {
        const float patch = 0.5f + m_terrain.Undulation(OnGround(point), kPatchDistance);
        // The slope's share grows as the normal tips over: an upward part of 0.85 is halfway from
        // 0.96 to 0.74 and gives an even mix.
        return Lerp(Lerp(m_terrain.colors[0], m_terrain.colors[1], patch), m_terrain.slopeColor,
                    InverseLerp(kGentleSlope, kSteepSlope, m_normal.y));
    }

    const Terrain& m_terrain;
    Mesh& m_mesh;
    // The whole facet's normal, shared by its pieces so that the cuts don't show in the shading.
    Vec3 m_normal;
    float m_brightness;
};

Mesh MeshChunk(const Terrain& terrain, int firstColumn, int firstRow, Noise& noise) {
    const HeightGrid& grid = terrain.Grid();
    Mesh mesh;
    // There is one cell fewer than there are points, and the last chunk may be smaller: 25 points
    // make 24 cells, in chunks of 10, 10 and 4.
    for (int row = firstRow; row < std::min(firstRow + kChunkCells, grid.rows - 1); ++row) {
        for (int column = firstColumn; column < std::min(firstColumn + kChunkCells, grid.columns - 1); ++column) {
            const Vec3 first = grid.PointAt(column, row), last = grid.PointAt(column + 1, row + 1);
            for (const Triangle& facet : {Triangle{first, grid.PointAt(column, row + 1), last},
                                          Triangle{first, last, grid.PointAt(column + 1, row)}}) {
                // Both triangles are wound so that this points up; GroundColorAt relies on that
                // when it reads steepness from the Y part.
                const Vec3 normal = Normalized(glm::cross(facet[1] - facet[0], facet[2] - facet[0]));
                FacetPainter(terrain, mesh, normal, 1 + noise.Within(kFacetVariation)).Paint(facet, terrain.areas);
            }
        }
    }
    mesh.Commit();
    return mesh;
}

}  // namespace

std::vector<Mesh> MeshTerrain(const Terrain& terrain) {
    Noise noise(terrain.seed);
    std::vector<Mesh> chunks;
    for (int row = 0; row < terrain.Grid().rows - 1; row += kChunkCells) {
        for (int column = 0; column < terrain.Grid().columns - 1; column += kChunkCells) {
            chunks.push_back(MeshChunk(terrain, column, row, noise));
        }
    }
    return chunks;
}

}  // namespace engine
