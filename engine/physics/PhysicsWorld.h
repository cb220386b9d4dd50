#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {

namespace physics {
class Simulation;
}

/// A world apart for the bodies and colliders below its object; add it before them. They meet only each other, the
/// queries of `Physics` do not see them, and their time passes only in `Simulate`.
class PhysicsWorld : public Component {
public:
    void Simulate(float seconds);

private:
    friend class physics::Simulation;

    std::shared_ptr<physics::Simulation> m_simulation;
};

}  // namespace engine
