#pragma once

#include "engine/physics/ContactListener.h"

#include <map>
#include <span>
#include <vector>

class btPersistentManifold;

namespace engine::physics {

class Shape;
class Simulation;

/// Knows what touches what from step to step, and tells the listeners of the changes. It looks only at the colliders
/// that somebody listens to.
class Contacts {
public:
    /// To be called straight after a step. `solved` says whether Bullet took part in it.
    void Report(Simulation& simulation, bool solved);

private:
    /// As one of the two sees it.
    struct Touch {
        Collision collision;
        bool isTrigger = false;
    };

    /// The lower id first, which makes the order of the reports repeat.
    using Pair = std::pair<EntityId, EntityId>;
    using Touches = std::map<Pair, Touch>;

    static Pair PairOf(const Shape& a, const Shape& b);
    static void FindTriggers(const Shape& shape, std::span<Shape* const> others, Touches& touches);
    void FindCollision(const btPersistentManifold& manifold, std::span<Shape* const> heard, Touches& touches) const;
    static void Tell(const Touch& touch, bool entered);

    Touches m_touches;
};

}  // namespace engine::physics
