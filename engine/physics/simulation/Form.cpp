/*
 * Turns the measures of colliders into Bullet shapes, each with its centre and the radius of a
 * sphere that fits inside. Boxes, spheres and capsules are built directly, with a least thickness.
 * Hulls and triangle meshes draw on a `ModelGeometry` that all colliders of a model share; it is
 * kept unscaled, and each form applies its own scale. Where a shape reads memory it does not own,
 * `source` keeps that memory alive, so the two must stay together.
 */
#include "engine/physics/simulation/Form.h"

#include "engine/physics/simulation/Pose.h"
#include "engine/render/model/Model.h"
#include "engine/render/world/Terrain.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <btBulletCollisionCommon.h>

#include <map>

namespace engine::physics {
namespace {

// The least half side or radius, so that flat input still has volume: a box side of 0 becomes
// 0.01.
constexpr float kThinnest = 0.005f;
constexpr float kHullMargin = 0.01f;
/// A hull with more corners is simplified.
constexpr int kMostHullCorners = 48;

float Smallest(Vec3 v) {
    return std::min({v.x, v.y, v.z});
}

/// What all the colliders of one model share.
class ModelGeometry {
public:
    static std::shared_ptr<ModelGeometry> Of(const Asset<Model>& model);

    // Both keep the result of the first call and then ignore `mesh`, so it has to be the same
    // model's mesh each time.
    const std::vector<Vec3>& HullCorners(const Mesh& mesh);
    btBvhTriangleMeshShape& Tree(const Mesh& mesh);

private:
    using Cache = std::map<std::weak_ptr<Model>, std::shared_ptr<ModelGeometry>, std::owner_less<>>;

    std::vector<Vec3> m_hullCorners;
    // `m_tree` points into this, so it must be declared first in order to be destroyed last.
    btTriangleMesh m_triangles;
    std::optional<btBvhTriangleMeshShape> m_tree;
};

// The keys are weak, so the cache keeps no model alive. Entries of dead models are cleared when a
// new model comes in; forms that still hold the geometry as their `source` are not affected.
std::shared_ptr<ModelGeometry> ModelGeometry::Of(const Asset<Model>& model) {
    Cache& cache = PerRun<Cache>::Get();
    if (const auto found = cache.find(model); found != cache.end()) return found->second;
    std::erase_if(cache, [](const auto& entry) { return entry.first.expired(); });
    return cache[model] = std::make_shared<ModelGeometry>();
}

const std::vector<Vec3>& ModelGeometry::HullCorners(const Mesh& mesh) {
    if (!m_hullCorners.empty()) return m_hullCorners;
    btConvexHullShape hull;
    // With a margin, the simplified corners would be sampled from a surface outside the real hull.
    hull.setMargin(0);
    for (const Vertex& vertex : mesh.vertices) hull.addPoint(ToBullet(vertex.position), false);
    hull.optimizeConvexHull();

    std::span<const btVector3> corners(hull.getUnscaledPoints(), hull.getNumPoints());
    btShapeHull simplified(&hull);
    // A hull of 48 corners stays as it is, one of 49 is simplified. If that fails, the full set is
    // used.
    if (hull.getNumPoints() > kMostHullCorners && simplified.buildHull(0)) {
        corners = std::span(simplified.getVertexPointer(), simplified.numVertices());
    }
    for (const btVector3& corner : corners) m_hullCorners.push_back(FromBullet(corner));
    return m_hullCorners;
}

btBvhTriangleMeshShape& ModelGeometry::Tree(const Mesh& mesh) {
    if (m_tree) return *m_tree;
    const auto corner = [&](std::size_t index) { return ToBullet(mesh.vertices[mesh.indices[index]].position); };
    // Leftover indices that make no whole triangle are ignored: 8 indices give two triangles.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        m_triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    return m_tree.emplace(&m_triangles, /*useQuantizedAabbCompression=*/true);
}

std::unique_ptr<btCollisionShape> MakeCapsule(float radius, float shaft, Axis direction) {
    if (direction == Axis::X) return std::make_unique<btCapsuleShapeX>(radius, shaft);
    if (direction == Axis::Z) return std::make_unique<btCapsuleShapeZ>(radius, shaft);
    return std::make_unique<btCapsuleShape>(radius, shaft);
}

}  // namespace

Form Form::Box(Vec3 center, Vec3 size) {
    // A negative size counts as positive. A size of (2, 0, 4) gives half sides of (1, 0.005, 2).
    const Vec3 half = glm::max(glm::abs(size) / 2.0f, kThinnest);
    return {.shape = std::make_unique<btBoxShape>(ToBullet(half)), .center = center, .innerRadius = Smallest(half)};
}

Form Form::Sphere(Vec3 center, float radius) {
    radius = std::max(radius, kThinnest);
    return {.shape = std::make_unique<btSphereShape>(radius), .center = center, .innerRadius = radius};
}

Form Form::Capsule(Vec3 center, float radius, float height, Axis direction) {
    radius = std::max(radius, kThinnest);
    // Bullet wants the length between the centres of the caps, not the full height. Height 2 and
    // radius 0.5 leave a shaft of 1; at height 1 or less only a sphere remains.
    const float shaft = height - 2 * radius;
    if (shaft <= 0) return Sphere(center, radius);
    return {.shape = MakeCapsule(radius, shaft, direction), .center = center, .innerRadius = radius};
}

Form Form::Hull(const Asset<Model>& model, Vec3 scale) {
    const Mesh& mesh = model->GetMesh();
    const Vec3 middle = mesh.bounds.Center();
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kHullMargin);
    for (const Vec3& corner : ModelGeometry::Of(model)->HullCorners(mesh)) {
        // Corners are taken from the middle of the bounds, and `center` carries the offset.
        // `false` puts off updating the bounds, which `recalcLocalAabb` then does once for all
        // corners.
        hull->addPoint(ToBullet((corner - middle) * scale), false);
    }
    hull->recalcLocalAabb();
    // The hull need not fill its bounds, so half of what they would hold.
    const float innerRadius = std::max(Smallest(glm::abs(mesh.bounds.Size() * scale)) / 4, kHullMargin);
    return {.shape = std::move(hull), .center = middle * scale, .innerRadius = innerRadius};
}

Form Form::Triangles(const Asset<Model>& model, Vec3 scale) {
    const std::shared_ptr<ModelGeometry> geometry = ModelGeometry::Of(model);
    btBvhTriangleMeshShape& tree = geometry->Tree(model->GetMesh());
    // The scaled shape only points to the shared tree, hence the `source`.
    return {.source = geometry, .shape = std::make_unique<btScaledBvhTriangleMeshShape>(&tree, ToBullet(scale))};
}

Form Form::Ground(const HeightGrid& grid) {
    // Bullet reads the heights through a pointer for as long as the shape lives, so it gets a copy
    // of its own. The grid must not be empty.
    const auto heights = std::make_shared<std::vector<float>>(grid.heights);
    const auto [lowest, highest] = std::ranges::minmax(*heights);
    auto field = std::make_unique<btHeightfieldTerrainShape>(grid.columns, grid.rows, heights->data(), lowest, highest,
                                                             static_cast<int>(Axis::Y), /*flipQuadEdges=*/true);
    field->setLocalScaling({grid.spacing, 1, grid.spacing});
    // Bullet centres a height field on its bounds, in height as well: heights from 2 to 10 put the
    // middle at 6.
    Vec3 middle = (grid.PointAt(0, 0) + grid.PointAt(grid.columns - 1, grid.rows - 1)) / 2.0f;
    middle.y = (lowest + highest) / 2;
    return {.source = heights, .shape = std::move(field), .center = middle, .turnsWithObject = false};
}

}  // namespace engine::physics
