/*
 * Freezes a body as kinematic at the start and hands it back to physics when damage is reported;
 * without one, nothing happens.
 */
#include "game/combat/hazards/FallingObstacles.h"

#include "engine/physics/Rigidbody.h"

namespace game {

void FallingObstacles::Describe(engine::Fields<FallingObstacles>& fields) {
    fields.Add("fallingBody", &FallingObstacles::fallingBody);
}

void FallingObstacles::Start() {
    if (fallingBody) fallingBody->SetKinematic(true);
}

void FallingObstacles::TakeDamage() {
    if (fallingBody) fallingBody->SetKinematic(false);
}

}  // namespace game
