/*
 * Bakes triangles into a navigation mesh with Recast and finds paths over it with Detour. The
 * baker voxelizes the triangles, keeps the ground that the agent can stand on, outlines it as
 * polygons and packs these into the Detour mesh; each stage reads what the one before left in the
 * baker's members. The baker is dropped after construction, and only the mesh and its query
 * remain. A path query snaps both ends to the mesh, finds a corridor of polygons and then draws a
 * line of points through it.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavMeshSurface.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace engine {
namespace {

constexpr float kCellHeight = 0.1f;
/// In cells: the smallest island that is kept, the size up to which regions are merged, the longest edge of a polygon
/// and how far an edge may stray.
constexpr int kSmallestIsland = 16;
constexpr int kMergedRegion = 400;
constexpr int kLongestEdge = 24;
constexpr float kEdgeError = 1.3f;
/// In cells: how closely the heights inside polygons are sampled.
constexpr float kDetailSpacing = 6;

constexpr unsigned short kWalkable = 1;
// The search gives up widening once it has used this many nodes, and then yields a path towards
// the goal rather than to it.
constexpr int kSearchNodes = 4096;
constexpr int kMostPathPolygons = 512;
/// How far from the mesh an agent may stand.
constexpr Vec3 kStandingReach{3, 4, 3};

// Recast's objects must be released by its own functions, so each pointer carries the matching
// one.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The stages of a bake, from triangles over voxels to polygons.
class Baker {
public:
    // Rounded against the agent: the height up, so that no gap is too low, and the climb down, so
    // that no step is too high. A height of 1.75 becomes 18 cells and a climb of 0.45 becomes 4.
    explicit Baker(const NavMeshSurface& settings)
        : m_settings(settings),
          m_height(static_cast<int>(std::ceil(settings.agentHeight / kCellHeight))),
          m_climb(static_cast<int>(settings.maxClimb / kCellHeight)) {}

    /// False when there is nothing to walk on.
    bool Bake(std::span<const Vec3> corners, dtNavMesh& mesh) {
        // The check for corners comes first because `Voxelize` takes the address of the first one.
        return !corners.empty() && Voxelize(corners) && Polygonize() && Pack(mesh);
    }

private:
    bool Voxelize(std::span<const Vec3> corners);
    bool Polygonize();
    bool Pack(dtNavMesh& mesh);

    // Held by reference, so the settings must outlive the baker.
    const NavMeshSurface& m_settings;
    int m_height;
    int m_climb;
    rcContext m_context{false};
    Owned<rcHeightfield> m_solid{rcAllocHeightfield(), &rcFreeHeightField};
    Owned<rcCompactHeightfield> m_open{rcAllocCompactHeightfield(), &rcFreeCompactHeightfield};
    Owned<rcContourSet> m_contours{rcAllocContourSet(), &rcFreeContourSet};
    Owned<rcPolyMesh> m_polygons{rcAllocPolyMesh(), &rcFreePolyMesh};
    Owned<rcPolyMeshDetail> m_detail{rcAllocPolyMeshDetail(), &rcFreePolyMeshDetail};
};

bool Baker::Voxelize(std::span<const Vec3> corners) {
    const Bounds bounds = m_settings.WorldBounds();
    const float* min = glm::value_ptr(bounds.min);
    const float* max = glm::value_ptr(bounds.max);
    int columns = 0;
    int rows = 0;
    rcCalcGridSize(min, max, m_settings.cellSize, &columns, &rows);
    if (!rcCreateHeightfield(&m_context, *m_solid, columns, rows, min, max, m_settings.cellSize, kCellHeight)) {
        return false;
    }

    // The upward part of a unit normal is the cosine of the slope: at most 45 degrees means at
    // least about 0.707.
    const float leastUp = std::cos(m_settings.maxSlope * kDegToRad);
    std::vector<unsigned char> areas;
    // Three corners in a row make a triangle, with none shared, so their number must be a multiple
    // of three.
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        // The sign of the normal is ignored below, so the winding of a triangle does not matter.
        const Vec3 normal = Normalized(glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]));
        areas.push_back(std::abs(normal.y) >= leastUp ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
    // Recast reads the corners as one run of floats, which needs `Vec3` to be three floats without
    // padding.
    if (!rcRasterizeTriangles(&m_context, glm::value_ptr(corners.front()), areas.data(), static_cast<int>(areas.size()),
                              *m_solid, m_climb)) {
        return false;
    }
    // The order matters: this one makes low obstacles such as kerbs walkable again, and would undo
    // the ledge filter if it ran after it.
    rcFilterLowHangingWalkableObstacles(&m_context, m_climb, *m_solid);
    rcFilterLedgeSpans(&m_context, m_height, m_climb, *m_solid);
    rcFilterWalkableLowHeightSpans(&m_context, m_height, *m_solid);
    return true;
}

bool Baker::Polygonize() {
    // Rounded up, so that the eroded margin is never narrower than the agent: a radius of 0.5 in
    // cells of 0.2 takes 3 cells. Paths can then treat the agent as a point.
    const int radius = static_cast<int>(std::ceil(m_settings.agentRadius / m_settings.cellSize));
    // Each call needs the result of the one before: erosion must precede the distance field, from
    // which the regions grow, and contours and polygons follow from those. The first failure ends
    // the bake.
    return rcBuildCompactHeightfield(&m_context, m_height, m_climb, *m_solid, *m_open) &&
           rcErodeWalkableArea(&m_context, radius, *m_open) && rcBuildDistanceField(&m_context, *m_open) &&
           rcBuildRegions(&m_context, *m_open, /*borderSize=*/0, kSmallestIsland, kMergedRegion) &&
           rcBuildContours(&m_context, *m_open, kEdgeError, kLongestEdge, *m_contours) &&
           rcBuildPolyMesh(&m_context, *m_contours, DT_VERTS_PER_POLYGON, *m_polygons) &&
           rcBuildPolyMeshDetail(&m_context, *m_polygons, *m_open, kDetailSpacing * m_settings.cellSize, kCellHeight,
                                 *m_detail);
}

bool Baker::Pack(dtNavMesh& mesh) {
    // Detour's filter passes only polygons that have a flag it includes, so one without flags
    // could never be walked on.
    std::fill_n(m_polygons->flags, m_polygons->npolys, kWalkable);
    // The agent's measures go in world units here, whereas Recast took them in cells.
    dtNavMeshCreateParams params{.verts = m_polygons->verts,
                                 .vertCount = m_polygons->nverts,
                                 .polys = m_polygons->polys,
                                 .polyFlags = m_polygons->flags,
                                 .polyAreas = m_polygons->areas,
                                 .polyCount = m_polygons->npolys,
                                 .nvp = m_polygons->nvp,
                                 .detailMeshes = m_detail->meshes,
                                 .detailVerts = m_detail->verts,
                                 .detailVertsCount = m_detail->nverts,
                                 .detailTris = m_detail->tris,
                                 .detailTriCount = m_detail->ntris,
                                 .walkableHeight = m_settings.agentHeight,
                                 .walkableRadius = m_settings.agentRadius,
                                 .walkableClimb = m_settings.maxClimb,
                                 .cs = m_polygons->cs,
                                 .ch = m_polygons->ch};
    rcVcopy(params.bmin, m_polygons->bmin);
    rcVcopy(params.bmax, m_polygons->bmax);
    unsigned char* data = nullptr;
    int size = 0;
    // The flag makes the mesh the owner of the tile data, to be freed with it.
    return dtCreateNavMeshData(&params, &data, &size) && dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA));
}

}  // namespace

NavMesh::NavMesh(const NavMeshSurface& settings, std::span<const Vec3> corners) : m_size(settings.size) {
    // The query keeps a pointer to `m_mesh`, so this object must stay where it was built. Without
    // ground the query is not set up, and `FindPath` must not touch it.
    m_hasGround = Baker(settings).Bake(corners, m_mesh) && dtStatusSucceed(m_query.init(&m_mesh, kSearchNodes));
}

NavMesh::Place NavMesh::NearestPlace(Vec3 point, Vec3 reach) const {
    // `reach` is half the size of the box searched around the point. When no polygon lies in it,
    // `polygon` is 0.
    Place place;
    m_query.findNearestPoly(glm::value_ptr(point), glm::value_ptr(reach), &m_filter, &place.polygon,
                            glm::value_ptr(place.point));
    return place;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
    if (!m_hasGround) return {};
    const Place start = NearestPlace(from, kStandingReach);
    if (!start.polygon) return {};
    // The box extends beyond `from`, near which ground was just found, so a goal far off the mesh
    // still gets a place on it.
    Place end = NearestPlace(to, m_size + glm::abs(to - from));

    std::array<dtPolyRef, kMostPathPolygons> polygons{};
    int polygonCount = 0;
    m_query.findPath(start.polygon, end.polygon, glm::value_ptr(start.point), glm::value_ptr(end.point), &m_filter,
                     polygons.data(), &polygonCount, kMostPathPolygons);
    if (polygonCount == 0) return {};
    // If the goal cannot be reached or the corridor is cut at its limit, the last polygon is not
    // the one that `end` lies in. The end therefore moves to the point of that polygon nearest to
    // `to`, and the path stops there.
    m_query.closestPointOnPoly(polygons[polygonCount - 1], glm::value_ptr(to), glm::value_ptr(end.point), nullptr);

    // A point at every crossing of an edge keeps the path on the ground.
    std::vector<Vec3> path(2 * polygonCount + 2);
    // Detour sets this to the number of points written, and the unused tail is cut off below. Five
    // polygons leave room for 12 points, start and end included.
    int count = 0;
    m_query.findStraightPath(glm::value_ptr(start.point), glm::value_ptr(end.point), polygons.data(), polygonCount,
                             glm::value_ptr(path.front()), nullptr, nullptr, &count, static_cast<int>(path.size()),
                             DT_STRAIGHTPATH_ALL_CROSSINGS);
    path.resize(count);
    return path;
}

}  // namespace engine
