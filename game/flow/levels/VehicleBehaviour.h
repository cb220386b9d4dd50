/*
 * Declares a path-following vehicle whose mover is found at Start and then driven through
 * StartStop.
 */
#pragma once

#include "engine/Engine.h"

namespace engine {
class PathMover;
}

namespace Behaviours {

enum class VehicleType { Land, Air, Sea };

/// A vehicle that follows a path.
class VehicleBehaviour : public engine::Component {
public:
    VehicleType vehicleType = VehicleType::Land;
    bool isEnemy = true;
    Ref<engine::PathMover> vehicleMove;

    static void Describe(engine::Fields<VehicleBehaviour>& fields);

    void StartStop(bool starter);

protected:
    void Start() override;
};

}  // namespace Behaviours

namespace Controller {
// Adds nothing of its own: a second type name with the same fields and operations.
class VehicleController : public Behaviours::VehicleBehaviour {};
}  // namespace Controller
