#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

class Rigidbody;

namespace physics {
class Shape;
struct Form;
}  // namespace physics

/// A shape that things hit and queries find, for as long as it is enabled. It follows its object's pose and scale.
/// Colliders.h has the kinds.
class Collider : public Component {
public:
    ~Collider() override;
    static void Describe(Fields<Collider>& fields);

    /// A trigger stops nothing; it reports what enters it.
    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool trigger);

    /// The nearest enabled body on its object or above it.
    Ref<Rigidbody> AttachedRigidbody() const;
    /// While it is disabled, just its object's position.
    Bounds WorldBounds() const;
    /// Its surface in world space, three corners for each triangle, in no particular winding.
    std::vector<Vec3> WorldTriangles() const;

protected:
    Collider();

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnLayerChanged() override { Reshape(); }

    /// Has the simulation take a fresh look at this collider.
    void Reshape();

private:
    friend class Physics;
    friend class Rigidbody;
    friend class physics::Shape;

    virtual physics::Form BuildForm(Vec3 scale) const = 0;

    bool m_isTrigger = false;
    float m_friction = 0.6f;
    float m_bounciness = 0;
    std::vector<Ref<Collider>> m_ignored;
    std::unique_ptr<physics::Shape> m_shape;
};

}  // namespace engine
