#pragma once

#include "engine/core/Geometry.h"

#include <array>

namespace engine {

/// The space that a view-projection matrix shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            m_planes[axis] = rows[3] + rows[axis];
            m_planes[axis + 3] = rows[3] - rows[axis];
        }
    }

    /// May also be true for a box that only comes near an edge.
    bool Touches(const Bounds& bounds) const {
        const Vec4 centre(bounds.Center(), 1);
        const Vec3 half = bounds.Size() * 0.5f;
        return std::ranges::all_of(m_planes, [&](const Vec4& plane) {
            return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
        });
    }

private:
    std::array<Vec4, 6> m_planes;
};

}  // namespace engine
