/*
 * After each step this works out which pairs of colliders touch and tells listeners what changed
 * since the step before. `Report` fills a fresh map: `FindTriggers` tests geometry for pairs with
 * a trigger, while `FindCollision` reads the contacts Bullet has already solved. `m_touches` is
 * the only state kept between steps. `FindCollision` consults it while the new map grows, so the
 * two are exchanged only afterwards. `Tell` then delivers the differences, endings first, once
 * from each collider's side.
 */
#include "engine/physics/simulation/Contacts.h"

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/PhysicsSystem.h"
#include "engine/physics/simulation/Probes.h"
#include "engine/physics/simulation/Shape.h"
#include "engine/physics/simulation/Simulation.h"

namespace engine::physics {
namespace {

bool Holds(std::span<Shape* const> shapes, const Shape* shape) {
    return std::ranges::find(shapes, shape) != shapes.end();
}

/// The shapes of this simulation whose contacts somebody hears.
std::vector<Shape*> HeardShapes(const Simulation& simulation) {
    std::vector<Shape*> heard;
    for (ContactListener* listener : PhysicsSystem::Instance().Listeners()) {
        const auto* component = dynamic_cast<Component*>(listener);
        if (!component || component->IsDestroyed() || !component->Object().IsActive()) continue;
        // A listener beside an enabled body hears all of that body's colliders, otherwise only
        // those on its own object.
        const Ref<Rigidbody> body = component->GetComponent<Rigidbody>();
        const bool hasBody = body && body->IsActiveAndEnabled();
        for (const Ref<Collider> collider :
             hasBody ? body->Colliders() : component->Object().GetComponents<Collider>()) {
            Shape* shape = Shape::Of(*collider);
            // Several listeners can lead to the same shape, so it is added once. Shapes of another
            // simulation are left to that one's own report.
            if (shape && &shape->Home() == &simulation && !Holds(heard, shape)) heard.push_back(shape);
        }
    }
    return heard;
}

/// Whether `mover` went through `other` in the last step, too fast to be caught inside it.
bool PassedThrough(const Shape& mover, const Shape& other) {
    const Body* body = mover.DynamicBody();
    if (!body) return false;
    const Vec3 travel = body->LastTravel();
    const float radius = mover.Geometry().innerRadius;
    // A move shorter than the inner radius cannot skip past anything unnoticed. With a radius of
    // 0.5, a travel of 0.3 ends here and one of 2 is swept.
    if (AreNear(travel, kZero, radius)) return false;
    // Sweeps a sphere of the inner radius from where the mover stood before the step to where it
    // is now. If it starts inside `other`, it is leaving rather than passing through, and does not
    // count.
    const Cast cast({mover.WorldPose().position - travel, travel}, radius, glm::length(travel));
    return cast.MayReach(other.WorldBounds()) && !cast.StartsIn(other) && cast.Hit(other);
}

// The normal and the relative velocity have a direction, so they change sign with the point of
// view. The point does not.
Collision Reversed(const Collision& seen) {
    return {seen.ownCollider, seen.collider, seen.point, -seen.normal, -seen.relativeVelocity};
}

bool IsPresent(Ref<Collider> collider) {
    return collider && collider->IsActiveAndEnabled();
}

/// The listeners on a collider's object, then those on its body's.
std::vector<Ref<Component>> ListenersOf(const Collider& collider) {
    // Collected as `Ref`s before anyone is called, because one callback may destroy the next
    // listener.
    std::vector<Ref<Component>> listeners;
    const auto collect = [&](const SceneObject& object) {
        for (Component* component : object.Components()) {
            if (dynamic_cast<ContactListener*>(component)) listeners.emplace_back(component);
        }
    };
    collect(collider.Object());
    const Ref<Rigidbody> body = collider.AttachedRigidbody();
    // When the body sits on the collider's own object, its listeners are already in the list and
    // would be called twice.
    if (body && &body->Object() != &collider.Object()) collect(body->Object());
    return listeners;
}

void Call(ContactListener& listener, const Collision& seen, bool isTrigger, bool entered) {
    if (isTrigger) return entered ? listener.OnTriggerEnter(*seen.collider) : listener.OnTriggerExit(*seen.collider);
    return entered ? listener.OnCollisionEnter(seen) : listener.OnCollisionExit(*seen.collider);
}

}  // namespace

void Contacts::Report(Simulation& simulation, bool solved) {
    const std::vector<Shape*> heard = HeardShapes(simulation);
    Touches touches;
    if (!heard.empty()) {
        const std::span<Shape* const> shapes = simulation.SyncedShapes();
        std::vector<Shape*> triggers;
        std::ranges::copy_if(shapes, std::back_inserter(triggers), &Shape::IsTrigger);
        // A heard trigger is tried against every shape, a heard solid only against triggers: two
        // solids are found through Bullet's manifolds below.
        for (const Shape* shape : heard) FindTriggers(*shape, shape->IsTrigger() ? shapes : triggers, touches);

        btDispatcher& dispatcher = *simulation.World().getDispatcher();
        // If Bullet took no part, its manifolds are not read, and every collision remembered from
        // the last step ends.
        for (int i = 0; solved && i < dispatcher.getNumManifolds(); ++i) {
            FindCollision(*dispatcher.getManifoldByIndexInternal(i), heard, touches);
        }
    }

    // From here on listeners may change anything, so only copies and `Ref`s are used.
    const Touches before = std::exchange(m_touches, touches);
    // The kind must match too. A pair that turns from a collision into a trigger gets an exit of
    // the old kind and then an enter of the new.
    const auto isIn = [](const Touches& all, const Pair& pair, const Touch& touch) {
        const auto found = all.find(pair);
        return found != all.end() && found->second.isTrigger == touch.isTrigger;
    };
    for (const auto& [pair, touch] : before) {
        if (!isIn(touches, pair, touch)) Tell(touch, /*entered=*/false);
    }
    for (const auto& [pair, touch] : touches) {
        if (!isIn(before, pair, touch)) Tell(touch, /*entered=*/true);
    }
}

// Both orders give one key: ids 7 and 3 become (3, 7) whichever shape comes first.
Contacts::Pair Contacts::PairOf(const Shape& a, const Shape& b) {
    const EntityId first = a.Owner().Id();
    const EntityId second = b.Owner().Id();
    return first < second ? Pair(first, second) : Pair(second, first);
}

void Contacts::FindTriggers(const Shape& shape, std::span<Shape* const> others, Touches& touches) {
    // Adds the bounds from before the step, or a shape that flew right through would be ruled out
    // by the overlap test. Bounds from 4 to 5 after a travel of 3 become 1 to 5.
    const auto sweptBounds = [](const Shape& each) {
        Bounds bounds = each.WorldBounds();
        const Body* body = each.IsMobile() ? each.DynamicBody() : nullptr;
        if (body) bounds.Encapsulate(Bounds{bounds.min - body->LastTravel(), bounds.max - body->LastTravel()});
        return bounds;
    };
    const Bounds bounds = sweptBounds(shape);
    for (const Shape* other : others) {
        if (!shape.IsMobile() && !other->IsMobile()) continue;
        if (!Overlap(bounds, sweptBounds(*other)) || !shape.CanMeet(*other)) continue;
        if (Penetrate(*other, shape) || PassedThrough(shape, *other) || PassedThrough(*other, shape)) {
            // Two heard shapes find each other twice, and the first entry stays. Only the
            // colliders are filled in, which is all that trigger callbacks are given.
            touches.try_emplace(PairOf(shape, *other), Touch{{other->Owner(), shape.Owner()}, /*isTrigger=*/true});
        }
    }
}

void Contacts::FindCollision(const btPersistentManifold& manifold, std::span<Shape* const> heard,
                             Touches& touches) const {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        const Shape* own = Body::ShapeAt(*manifold.getBody0(), point.m_index0);
        const Shape* other = Body::ShapeAt(*manifold.getBody1(), point.m_index1);
        if (!Holds(heard, own) && !Holds(heard, other)) return;

        // A contact begins with a real touch, and then lasts for as long as the two stay close.
        const Pair pair = PairOf(*own, *other);
        // An impulse counts even across a gap, since a fast body may be stopped by a predicted
        // contact before it closes. A gap of 0.01 without impulse is skipped for a new pair but
        // keeps a known one alive.
        if (point.getDistance() > 0 && point.getAppliedImpulse() <= 0 && !m_touches.contains(pair)) continue;
        // Seen from the first body: the normal points from `other` towards `own`, and the velocity
        // is that of `other` relative to `own`.
        touches.try_emplace(pair, Touch{{.collider = other->Owner(),
                                         .ownCollider = own->Owner(),
                                         .point = FromBullet(point.getPositionWorldOnB()),
                                         .normal = FromBullet(point.m_normalWorldOnB),
                                         .relativeVelocity = other->ApproachVelocity() - own->ApproachVelocity()}});
        return;
    }
}

void Contacts::Tell(const Touch& touch, bool entered) {
    // Both colliders must still be there, so a touch that ends because one was disabled or
    // destroyed brings no exit call.
    if (!IsPresent(touch.collision.collider) || !IsPresent(touch.collision.ownCollider)) return;
    for (const Collision& seen : {touch.collision, Reversed(touch.collision)}) {
        if (!seen.ownCollider) return;
        for (const Ref<Component> listener : ListenersOf(*seen.ownCollider)) {
            // Checked again before each call, as the previous callback may have changed anything.
            // Only the object has to be active: a disabled listener component is still called.
            if (!listener || !seen.collider || !listener->Object().IsActive()) continue;
            ErrorBoundary::Run("a contact callback", listener.Get(), [&] {
                Call(dynamic_cast<ContactListener&>(*listener), seen, touch.isTrigger, entered);
            });
        }
    }
}

}  // namespace engine::physics
