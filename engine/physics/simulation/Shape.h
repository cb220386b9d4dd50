#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/physics/simulation/Form.h"
#include "engine/physics/simulation/Obstacle.h"

namespace engine::physics {

class Body;
class Simulation;

/// An enabled collider in its simulation. It is cheap to make and is made anew whenever the collider's settings or its
/// body change; the geometry is built when it is first needed.
class Shape {
public:
    explicit Shape(Collider& collider);
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;
    ~Shape();

    /// Null while the collider is disabled.
    static Shape* Of(const Collider& collider) { return collider.m_shape.get(); }
    /// Null for a compound.
    static const Shape* Behind(const btCollisionShape& native) { return static_cast<Shape*>(native.getUserPointer()); }

    Collider& Owner() const { return m_collider; }
    Simulation& Home() const { return *m_simulation; }
    Ref<Rigidbody> AttachedRigidbody() const { return m_rigidbody; }
    /// Null unless it belongs to a dynamic body.
    Body* DynamicBody() const;
    int Layer() const { return m_layer; }
    bool IsTrigger() const { return m_isTrigger; }
    /// Whether it has a body or has ever moved.
    bool IsMobile() const { return m_isMobile; }
    /// Whether its object still lies under the same body and in the same world.
    bool IsStillAttached() const;

    /// Catches up with the object's pose and scale. What follows is valid only after this.
    void Sync() {
        if (!m_form.shape || m_object.PoseVersion() != m_poseVersion) Refresh();
    }
    const Form& Geometry() const { return m_form; }
    const Pose& WorldPose() const { return m_pose; }
    const Bounds& WorldBounds() const { return m_bounds; }

    /// Whether layers, ignored pairs and joints let the two collide or trigger.
    bool CanMeet(const Shape& other) const;
    /// As it was before the last step.
    Vec3 ApproachVelocity() const;
    void ApplySurface(btCollisionObject& native) const;

    /// Keeps a solid collider that belongs to no dynamic body in the way of those that do.
    void UpdateObstacle(StepTime time);

private:
    void Refresh();
    void Rebuild(Vec3 scale);
    void InvalidateBody() const;
    bool Excludes(const Shape& other) const;

    SceneObject& m_object;
    std::uint32_t m_poseVersion = 0;
    Form m_form;
    Bounds m_bounds;
    int m_layer;
    bool m_isTrigger;
    bool m_isCharacter;
    bool m_isObstacle = false;
    bool m_isMobile = false;
    Pose m_pose;
    Vec3 m_scale = kOne;

    Collider& m_collider;
    Ref<Rigidbody> m_rigidbody;
    std::shared_ptr<Simulation> m_simulation;
    std::unique_ptr<Obstacle> m_obstacle;
};

}  // namespace engine::physics
