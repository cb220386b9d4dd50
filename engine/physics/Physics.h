#pragma once

#include "engine/core/Geometry.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Layers.h"

#include <limits>
#include <optional>
#include <vector>

namespace engine {

enum class Triggers { Hit, Ignore };

/// The scene's physics. Queries see every enabled collider where its object is at that moment. A ray's direction may
/// have any length; without one it hits nothing.
class Physics {
public:
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();
    static constexpr LayerMask kDefaultRayMask = LayerMask{}.Without(kIgnoreRaycastLayer);

    /// The nearest hit. A ray does not hit a collider that it starts inside.
    static std::optional<RaycastHit> Raycast(Ray ray, float maxDistance = kNoLimit, LayerMask mask = kDefaultRayMask,
                                             Triggers triggers = Triggers::Hit);
    /// One hit for each collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance = kNoLimit, LayerMask mask = kDefaultRayMask,
                                              Triggers triggers = Triggers::Hit);
    /// The nearest hit of a sphere moved along the ray, leaving out what it overlaps at the start.
    static std::optional<RaycastHit> SphereCast(Ray ray, float radius, float maxDistance = kNoLimit,
                                                LayerMask mask = kDefaultRayMask, Triggers triggers = Triggers::Hit);
    /// One hit for each collider, nearest first. What the sphere overlaps at the start is hit at distance 0.
    static std::vector<RaycastHit> SphereCastAll(Ray ray, float radius, float maxDistance = kNoLimit,
                                                 LayerMask mask = kDefaultRayMask, Triggers triggers = Triggers::Hit);
    /// The colliders in or touching the sphere, in an order that repeats from run to run.
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = {},
                                                    Triggers triggers = Triggers::Hit);

    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);

    /// Ignored pairs neither collide nor trigger; queries still find them.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);

    /// While off, only `Simulate` advances the bodies.
    static void SetAutoSimulation(bool automatic);
    static void Simulate(float seconds);
};

}  // namespace engine
