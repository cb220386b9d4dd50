#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class ContactListener;
}

namespace engine::physics {

class Simulation;

/// What all simulations share, and the scene's own simulation with its place in the frame.
class PhysicsSystem {
public:
    Vec3 gravity{0, -9.81f, 0};
    bool stepsAutomatically = true;

    PhysicsSystem();
    static PhysicsSystem& Instance() { return PerRun<PhysicsSystem>::Get(); }

    const std::shared_ptr<Simulation>& Main() const { return m_main; }
    /// Oldest first. Some may be destroyed already.
    std::vector<ContactListener*>& Listeners() { return m_listeners; }

    bool LayersMeet(int a, int b) const { return m_layersMet[a].Contains(b); }
    void SetLayersMeet(int a, int b, bool meet);

private:
    std::shared_ptr<Simulation> m_main;
    std::vector<ContactListener*> m_listeners;
    std::array<LayerMask, kLayerCount> m_layersMet;
    Subscriptions m_phases;
};

}  // namespace engine::physics
