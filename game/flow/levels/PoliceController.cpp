/*
 * Remembers a prop's pose each time it is enabled and restores it on Reset.
 */
#include "game/flow/levels/PoliceController.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/feedback/AudioManager.h"

namespace Controller {

void PoliceController::Describe(engine::Fields<PoliceController>& fields) {
    fields.Operation("Reset", &PoliceController::Reset);
}

void PoliceController::OnEnable() {
    // An object tagged "Enemy" leaves the stored pose as it was.
    if (Object().HasTag("Enemy")) return;
    selfPosIni = Object().Position();
    selfRotIni = Object().Rotation();
}

void PoliceController::Start() {
    game::AudioManager::Instance()->Register(GetComponent<engine::AudioSource>());
}

void PoliceController::Reset() {
    Object().SetPose(selfPosIni, selfRotIni);
    // A kinematic body is not moved by forces, so the prop stays where it was put.
    if (const auto body = GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
}

}  // namespace Controller
