#pragma once

#include "engine/physics/Colliders.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

namespace engine {
struct HeightGrid;
}

namespace engine::physics {

/// A collider's geometry, at its size in the world.
struct Form {
    /// What `shape` reads from, if anything.
    std::shared_ptr<void> source;
    std::unique_ptr<btCollisionShape> shape;
    /// Where `shape` sits, along its object's axes.
    Vec3 center = kZero;
    /// Of a sphere about `center` that fits inside; 0 for a mere surface.
    float innerRadius = 0;
    bool turnsWithObject = true;

    static Form Box(Vec3 center, Vec3 size);
    static Form Sphere(Vec3 center, float radius);
    static Form Capsule(Vec3 center, float radius, float height, Axis direction);
    static Form Hull(const Asset<Model>& model, Vec3 scale);
    static Form Triangles(const Asset<Model>& model, Vec3 scale);
    static Form Ground(const HeightGrid& grid);
};

}  // namespace engine::physics
