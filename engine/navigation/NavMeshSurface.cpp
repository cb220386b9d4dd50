/*
 * Gathers the triangles of the colliders that pass `IsGround` and answers path queries from a
 * `NavMesh` built on them. The first `FindPath` builds that mesh and later ones reuse it, so
 * settings and colliders count as they are at the first call.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Defined here because the header only declares `NavMesh`, and `unique_ptr` needs the whole type
// to destroy it.
NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::Describe(Fields<NavMeshSurface>& fields) {
    fields.Add("size", &NavMeshSurface::size);
    fields.Add("agentRadius", &NavMeshSurface::agentRadius);
    fields.Add("agentHeight", &NavMeshSurface::agentHeight);
    fields.Add("maxClimb", &NavMeshSurface::maxClimb);
    fields.Add("maxSlope", &NavMeshSurface::maxSlope);
    fields.Add("cellSize", &NavMeshSurface::cellSize);
}

bool NavMeshSurface::IsGround(const Collider& collider) {
    return !collider.AttachedRigidbody() && !collider.GetComponent<CharacterController>() &&
           !collider.GetComponentInParent<NavMeshAgent>();
}

std::vector<Vec3> NavMeshSurface::FindPath(Vec3 from, Vec3 to) {
    if (!m_mesh) m_mesh = std::make_unique<NavMesh>(*this, CollectTriangles());
    return m_mesh->FindPath(from, to);
}

std::vector<Vec3> NavMeshSurface::CollectTriangles() const {
    std::vector<Vec3> corners;
    // Half the diagonal, so the sphere takes in the box's corners: about 73.5 for 100 by 40 by
    // 100.
    const float reach = glm::length(size) / 2;
    for (const Ref<Collider> collider : Physics::OverlapSphere(Object().Position(), reach, {}, Triggers::Ignore)) {
        if (IsGround(*collider)) std::ranges::copy(collider->WorldTriangles(), std::back_inserter(corners));
    }
    return corners;
}

}  // namespace engine
