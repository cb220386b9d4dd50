/*
 * Switches the rigid bodies of the listed cars between kinematic, which forces don't move, and
 * driven by physics.
 */
#include "game/flow/levels/EnemyCarController.h"

#include "engine/physics/Rigidbody.h"

namespace Controller {

void EnemyCarController::Describe(engine::Fields<EnemyCarController>& fields) {
    fields.Add("enemyCar", &EnemyCarController::enemyCar);
    fields.Operation("CloseDriving", &EnemyCarController::CloseDriving);
    fields.Operation("OpenDriving", &EnemyCarController::OpenDriving);
}

void EnemyCarController::OpenDriving(bool drive) {
    for (const Ref<SceneObject> car : enemyCar) {
        // Empty entries and cars without a rigid body are passed over, so one of them doesn't keep
        // the others from being switched.
        if (auto* body = car ? car->FindComponent<engine::Rigidbody>() : nullptr) body->SetKinematic(!drive);
    }
}

}  // namespace Controller
