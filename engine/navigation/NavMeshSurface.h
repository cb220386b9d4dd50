#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

class Collider;
class NavMesh;

/// The ground that agents can walk within a box around its object. It is worked out when first needed, from the solid
/// colliders there that belong to no body and no agent.
class NavMeshSurface : public Component {
public:
    Vec3 size{100, 40, 100};
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float maxClimb = 0.4f;
    float maxSlope = 45;
    float cellSize = 0.4f;

    NavMeshSurface();
    ~NavMeshSurface() override;
    static void Describe(Fields<NavMeshSurface>& fields);

    /// Whether a solid collider stays where it is, and so counts for the surface.
    static bool IsGround(const Collider& collider);

    Bounds WorldBounds() const { return Bounds::Around(Object().Position(), size); }
    /// Points on the ground from `from` to `to`, or as near to it as one can get. Empty when `from` is off the surface.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

private:
    std::vector<Vec3> CollectTriangles() const;

    std::unique_ptr<NavMesh> m_mesh;
};

}  // namespace engine
