#pragma once

#include "engine/physics/vehicle/CarController.h"

#include <vector>

namespace engine {

/// The AI driver: takes the `CarController` on its object from waypoint to waypoint, slowing for bends. It brakes at
/// the end of its route, and when it is disabled.
class CarAIControl : public Component {
public:
    std::vector<Ref<SceneObject>> waypoints;
    bool loop = true;
    /// How near a waypoint counts as reached.
    float reachDistance = 4;
    /// The share of the top speed at which it takes a sharp bend.
    float cornerSpeedFactor = 0.35f;

    static void Describe(Fields<CarAIControl>& fields);

    bool HasArrived() const { return m_next >= waypoints.size(); }

private:
    void Awake() override;
    void OnDisable() override;
    void FixedUpdate() override;

    std::size_t After(std::size_t index) const;
    /// From the car to a waypoint, on the level.
    Vec3 OffsetTo(std::size_t index) const;
    void DriveTowards(Vec3 offset);
    float BendSpeed(float degrees) const;

    Ref<CarController> m_car;
    std::size_t m_next = 0;
};

}  // namespace engine
