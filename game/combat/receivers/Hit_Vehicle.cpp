/*
 * Answers hits on vehicles and buildings, and passes over projectiles that play no explosion
 * sounds. A hit that counts shows its effects, then goes on to the info panel or, on an innocent
 * one, fails the level. Being destroyed is a separate call, CountAsDestroyed, which adds an enemy
 * to the count of targets that Start has announced for its kind.
 */
#include "game/combat/receivers/Hit_Vehicle.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/drawables/Renderer.h"
#include "engine/ui/text/Text.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/hud/DistanceGUIManager.h"
#include "game/flow/hud/TargetUIManager.h"
#include "game/flow/levels/LevelManager.h"
#include "game/ui/defeat/DefeatViewModel.h"

namespace game {

void Hit_Vehicle::Describe(engine::Fields<Hit_Vehicle>& fields) {
    fields.Extends<AsBulletHiter>();
    fields.Add("_vehicleType", &Hit_Vehicle::_vehicleType);
    fields.Add("_objectState", &Hit_Vehicle::_objectState);
    fields.Add("setMainParent", &Hit_Vehicle::setMainParent);
    fields.Add("vehicleSource", &Hit_Vehicle::vehicleSource);
    fields.Add("explosionSource", &Hit_Vehicle::explosionSource);
}

void Hit_Vehicle::Start() {
    if (setMainParent) LeaveParent();
    if (_objectState == ObjectState::Enemy) TargetUIManager::Instance()->CreateOrUpdate(_vehicleType, false);
    for (const auto source : {vehicleSource, explosionSource}) AudioManager::Instance()->Register(source);
}

void Hit_Vehicle::OnDestroy() {
    // The manager may already be gone when the scene is torn down, hence the check.
    if (const auto audio = AudioManager::Instance()) audio->Unregister(vehicleSource);
}

void Hit_Vehicle::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    if (!bullet.playExplosionSounds) return;
    PlayImpactOn(_vehicleType);
    HitBoxFx(_vehicleType, hit, bullet);
    IceHitControl(bullet);
    if (_objectState != ObjectState::Innocent) return SetInfoPanel();

    Managers::LevelManager::Instance()->CurrentLevel->LevelCompleteState(false);
    UIModule::Get<ViewModels::DefeatViewModel>()->View().defeatInformation->SetText("Civilian Harm Prohibited!");
}

void Hit_Vehicle::CountAsDestroyed() {
    if (_objectState != ObjectState::Enemy) return;
    if (const auto engineSound = GetComponent<engine::AudioSource>()) engineSound->Stop();
    // Turns a second call away before the count, so that one enemy is one target. The engine sound
    // is stopped ahead of this test, and so on repeated calls too.
    if (std::exchange(destroyed, true)) return;
    TargetUIManager::Instance()->DestroyTargetCountIncrease(
        TargetUIManager::hitObjectTypetoTargetUIsType(_vehicleType, false));
}

void Hit_Vehicle::IceHitControl(const AsBullet& bullet) const {
    const auto renderer = GetComponent<engine::Renderer>();
    // Only a projectile that carries an ice material changes the look; others leave it as it is.
    if (renderer && bullet.iceMaterial) renderer->SetMaterial(bullet.iceMaterial);
}

// A kind has the panel of its own name, or none.
void Hit_Vehicle::SetInfoPanel() const {
    const auto panel = engine::ParseEnum<DistanceGUIManager::missionInfoState>(engine::EnumName(_vehicleType));
    if (panel) DistanceGUIManager::distanceGUI()->InfoPanelControl(*panel);
}

}  // namespace game
