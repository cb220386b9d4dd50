/*
 * Starts and stops a vehicle by setting the speed of the path mover on its own object.
 */
#include "game/flow/levels/VehicleBehaviour.h"

#include "engine/path/PathMover.h"

namespace Behaviours {
namespace {
constexpr float kDrivingSpeed = 2;
}

void VehicleBehaviour::Describe(engine::Fields<VehicleBehaviour>& fields) {
    fields.Add("vehicleType", &VehicleBehaviour::vehicleType);
    fields.Add("isEnemy", &VehicleBehaviour::isEnemy);
    fields.Operation("StartStop", &VehicleBehaviour::StartStop);
}

void VehicleBehaviour::Start() {
    vehicleMove = GetComponent<engine::PathMover>();
}

// Uses the mover that Start looked up, so it must not be called before Start.
void VehicleBehaviour::StartStop(bool starter) {
    vehicleMove->SetSpeed(starter ? kDrivingSpeed : 0);
}

}  // namespace Behaviours
