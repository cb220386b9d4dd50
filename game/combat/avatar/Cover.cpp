/*
 * Names the waypoint's fields and its one operation for templates, and hands the waypoint to the
 * avatar when that operation is called.
 */
#include "game/combat/avatar/Cover.h"

#include "game/combat/avatar/PlayerController.h"

namespace game {

void Cover::Describe(engine::Fields<Cover>& fields) {
    fields.Add("CoverStop", &Cover::CoverStop);
    fields.Add("Speed", &Cover::Speed);
    fields.Add("PauseTime", &Cover::PauseTime);
    fields.Add("eventCover", &Cover::eventCover);
    fields.Add("IntermediateAnimation", &Cover::IntermediateAnimation);
    fields.Add("StopAnimaton", &Cover::StopAnimaton);
    fields.Add("StartAnimaton", &Cover::StartAnimaton);
    fields.Add("AimAnimationType", &Cover::AimAnimationType);
    fields.Add("crossHairImageType", &Cover::crossHairImageType);
    fields.Add("BazookaHitCamType", &Cover::BazookaHitCamType);
    fields.Operation("CoverInitiate", &Cover::CoverInitiate);
}

// Passes the whole waypoint, since the avatar reads the pose and the crosshair from it as well as
// whether to stop.
void Cover::CoverInitiate() {
    PlayerController::Instance()->CoverStopAnim(*this);
}

}  // namespace game
