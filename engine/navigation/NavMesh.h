#pragma once

#include "engine/core/Math.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <span>
#include <vector>

namespace engine {

class NavMeshSurface;

/// Walkable polygons, and the search over them.
class NavMesh {
public:
    /// `corners` holds three for each triangle.
    NavMesh(const NavMeshSurface& settings, std::span<const Vec3> corners);

    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

private:
    /// A point on a polygon, or on none.
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point = kZero;
    };

    Place NearestPlace(Vec3 point, Vec3 reach) const;

    Vec3 m_size;
    dtNavMesh m_mesh;
    dtNavMeshQuery m_query;
    dtQueryFilter m_filter;
    bool m_hasGround = false;
};

}  // namespace engine
