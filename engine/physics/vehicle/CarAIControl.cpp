/*
 * Drives a car from waypoint to waypoint, slowing in time for the bend at the next one. Each fixed
 * update brakes fully on arrival, moves on to the following waypoint once within reach, or steers
 * towards the current one.
 */
#include "engine/physics/vehicle/CarAIControl.h"

namespace engine {
namespace {

/// A bend of this many degrees, or more, is a sharp one.
constexpr float kSharpBend = 60;
/// The driver plans with this share of the brakes.
constexpr float kPlannedBraking = 0.5f;

}  // namespace

void CarAIControl::Describe(Fields<CarAIControl>& fields) {
    fields.Add("waypoints", &CarAIControl::waypoints);
    fields.Add("loop", &CarAIControl::loop);
    fields.Add("reachDistance", &CarAIControl::reachDistance);
    fields.Add("cornerSpeedFactor", &CarAIControl::cornerSpeedFactor);
}

void CarAIControl::Awake() {
    m_car = GetComponent<CarController>();
}

void CarAIControl::OnDisable() {
    if (m_car) m_car->Move(0, 0, 1);
}

void CarAIControl::FixedUpdate() {
    if (!m_car) return;
    if (HasArrived()) return m_car->Move(0, 0, 1);
    const Vec3 offset = OffsetTo(m_next);
    if (glm::length(offset) > reachDistance) return DriveTowards(offset);
    m_next = After(m_next);
}

// Without a loop the result can equal the number of waypoints, so test it before indexing. With a
// loop the list must not be empty.
std::size_t CarAIControl::After(std::size_t index) const {
    return loop ? (index + 1) % waypoints.size() : index + 1;
}

Vec3 CarAIControl::OffsetTo(std::size_t index) const {
    // A missing waypoint counts as no distance away, and so as reached.
    return waypoints[index] ? ProjectOnPlane(waypoints[index]->Position() - Object().Position(), kUp) : kZero;
}

void CarAIControl::DriveTowards(Vec3 offset) {
    const float turn = SignedAngle(ProjectOnPlane(Object().Forward(), kUp), offset, kUp);
    const std::size_t following = After(m_next);
    // Beyond the last waypoint there is no bend to take, so the car plans to stop.
    const float speedThere = following < waypoints.size() ? BendSpeed(Angle(offset, OffsetTo(following) - offset)) : 0;
    const float room = glm::length(offset) - reachDistance / 2;
    // The speed from which the planned braking still gets down to `speedThere` within `room`:
    // braking of 8, halved, over 12.5 m allows 10 m/s before a stop.
    const float approachSpeed = std::sqrt(speedThere * speedThere + 2 * m_car->braking * kPlannedBraking * room);

    const float shortfall = std::min(BendSpeed(std::abs(turn)), approachSpeed) - m_car->CurrentSpeed();
    // One difference feeds both pedals: 0.3 too slow gives 0.3 throttle and no brake, 2 too fast
    // gives full brake.
    m_car->Move(turn / m_car->maxSteerAngle, Clamp01(shortfall), Clamp01(-shortfall));
}

float CarAIControl::BendSpeed(float degrees) const {
    return m_car->topSpeed * Lerp(1.0f, cornerSpeedFactor, degrees / kSharpBend);
}

}  // namespace engine
