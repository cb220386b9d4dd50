#include "engine/physics/simulation/PhysicsSystem.h"

#include "engine/core/Time.h"
#include "engine/physics/simulation/Simulation.h"
#include "engine/scene/FrameLoop.h"

namespace engine::physics {

// Game logic sees the bodies where the simulation has them. Only the rest of the frame, which leads to the picture,
// sees them between two steps.
PhysicsSystem::PhysicsSystem() : m_main(std::make_shared<Simulation>()) {
    m_phases += FrameLoop::At(Phase::Input).Add([this] { m_main->PlaceObjects(1); });
    m_phases += FrameLoop::At(Phase::PhysicsStep).Add([this] {
        if (stepsAutomatically) m_main->Step(Time::Delta());
    });
    m_phases += FrameLoop::At(Phase::Interpolation).Add([this] {
        if (stepsAutomatically) m_main->PlaceObjects(Time::StepFraction());
    });
}

void PhysicsSystem::SetLayersMeet(int a, int b, bool meet) {
    for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& met = m_layersMet.at(layer);
        met = meet ? LayerMask{met.bits | LayerMask::Only(other).bits} : met.Without(other);
    }
    m_main->InvalidateBodies();
}

}  // namespace engine::physics
