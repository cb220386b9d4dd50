#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Two solid colliders meeting, as one of them sees it.
struct Collision {
    /// The other one.
    Ref<Collider> collider;
    Ref<Collider> ownCollider;
    Vec3 point = kZero;
    /// Points away from the other collider.
    Vec3 normal = kUp;
    /// The other's velocity less our own, before the impact.
    Vec3 relativeVelocity = kZero;
};

/// A component that also inherits this hears of the contacts of its object's colliders and, on a body's object, of all
/// that body's colliders: `class Mine : public engine::Component, public engine::ContactListener`.
///
/// The calls come after each physics step, enabled or not, and may change or destroy anything. A collision needs a
/// dynamic body on one side. A trigger reports any collider, triggers included, unless neither of the two has a body or
/// has ever moved. No exit is reported for a collider that was disabled or destroyed.
class ContactListener {
public:
    ContactListener(const ContactListener&) = delete;
    ContactListener& operator=(const ContactListener&) = delete;

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}

protected:
    ContactListener();
    virtual ~ContactListener();
};

}  // namespace engine
