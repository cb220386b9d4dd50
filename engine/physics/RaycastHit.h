#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Where a ray or a moving sphere met a collider.
struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point = kZero;
    Vec3 normal = kZero;
    float distance = 0;

    /// The object of the collider's body or, without one, the collider's own. Empty once the collider is gone.
    Ref<SceneObject> HitTransform() const;
};

}  // namespace engine
