/*
 * Fires a rocket and chooses the camera that follows it. IsHuman looks ahead along the rocket's
 * line and does more than answer: it stores the colliders in the blast on the rocket, starts the
 * air burst when nothing is ahead, and slows the target of a finishing shot. A finishing shot that
 * may be shown gets a camera with a dolly path and startles the soldiers; other shots get the
 * plain follow camera.
 */
#include "game/combat/weapons/RocketGun.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBodies.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/path/PathMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/vehicle/CarController.h"
#include "engine/ui/widgets/Button.h"
#include "game/combat/avatar/AnimationController.h"
#include "game/combat/avatar/FPSController.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/enemies/flight/FlightAI.h"
#include "game/enemies/soldiers/DamageManager.h"
#include "game/enemies/soldiers/EnemyAdvancedContoller.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/enemies/waves/EnemySpawner.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/progress/PlayerData.h"
#include "game/flow/utilities/WaitUtils.h"
#include "game/ui/topbar/TopBarViewModel.h"

#include <set>

namespace game {
namespace {

using GameState = CameraManager::GameState;

constexpr float kSecondsToRest = 0.3f;
constexpr float kSecondsToAirBurst = 2;
constexpr float kQuickestReaction = 0.1f;
constexpr float kSlowestReaction = 0.5f;
constexpr float kShoutLevel = 0.9f;

void FollowWithCamera(Ref<AsBullet> rocket) {
    // Runs from a camera state's callback, when the rocket may already be gone.
    if (!rocket) return;
    engine::VirtualCamera& camera = *CameraManager::Instance()->activeCamera;
    camera.follow = camera.lookAt = rocket->Object();
}

std::size_t CountSoldiers(const std::vector<Ref<engine::Collider>>& colliders) {
    // Counted by object, so a soldier with three colliders in the blast is one and not three.
    std::set<engine::EntityId> soldiers;
    for (const Ref<engine::Collider> collider : colliders) {
        if (collider->GetComponent<EnemyAdvancedContoller>() && collider->GetComponent<DamageManager>()) {
            soldiers.insert(collider->Object().Id());
        }
    }
    return soldiers.size();
}

/// So that it is still there when the rocket arrives.
void HoldBack(const engine::Collider& target) {
    if (const auto mover = target.GetComponentInParent<engine::PathMover>()) mover->SetSpeed(0.3f);
    if (const auto car = target.GetComponentInParent<engine::CarController>()) car->topSpeed = 5;
    if (const auto aircraft = target.GetComponentInParent<Flight::FlightAI>()) aircraft->Settings.Speed = 0.1f;
}

void Shout(engine::AudioSource& voice) {
    voice.SetClip(AudioManager::Instance()->inComingSound);
    voice.SetPitch(kShoutLevel);
    voice.SetVolume(kShoutLevel);
    voice.Play();
}

}  // namespace

int RocketGun::FullClip() const {
    return Models::PlayerData::GunAmmo();
}

std::string RocketGun::AmmoKey() const {
    return Models::PlayerData::SelectedGun();
}

void RocketGun::FireProjectile(const Action& OnAmmoExplode) {
    const Ref<AsBullet> rocket = Launch(*AmmoPivot, OnAmmoExplode);
    // IsHuman must stay on the left: its side effects are needed for each rocket, even where
    // finishing shots are not shown.
    if (IsHuman(*rocket) && ShowsFinishingShots()) {
        ShowFinishingShot(rocket);
        StartleSoldiers();
    } else {
        CameraManager::Instance()->SetGameState(GameState::BulletFollow2, [rocket] { FollowWithCamera(rocket); });
    }
    PlayerController::Instance()->PutAimAway();
    FinishShot(kSecondsToRest);
}

bool RocketGun::IsHuman(AsBullet& bullet) {
    const SceneObject& rocket = bullet.Object();
    const std::optional<engine::RaycastHit> aimed = FirstReceiverAlong({rocket.Position(), rocket.Forward()});
    if (!aimed) {
        // Stores an empty list, which is not the same as leaving the optional unset.
        bullet.Colliders.emplace();
        PlayerController::Instance()->StartRoutine(IsInfinityShot(bullet));
        return false;
    }
    // The centre is shifted by the normal's height: a floor hit (normal.y of 1) raises it one
    // unit, while a wall hit (0) leaves it on the surface.
    bullet.Colliders = engine::Physics::OverlapSphere(aimed->point + engine::kUp * aimed->normal.y, kBlastRadius);

    const EnemyManager& waves = *EnemyManager::Instance();
    // The blast must cover as many soldiers as the list holds: two caught out of three is no
    // finishing shot.
    const bool finishes =
        waves.currentLevel_enemyCounter == 1 && CountSoldiers(*bullet.Colliders) == waves.enemyList.size();
    if (finishes) HoldBack(*aimed->collider);
    return finishes;
}

void RocketGun::ShowFinishingShot(Ref<AsBullet> rocket) {
    const auto soldiers = EnemyManager::Instance()->EnemyComponents<EnemyAdvancedContoller>();
    const Ref<EnemySpawner> spawner = soldiers.empty() ? nullptr : soldiers.front()->enemySpawner;
    // The first soldier's spawner decides for the whole group; without a soldier or a spawner the
    // path is 0.
    const int path = spawner ? static_cast<int>(spawner->_cameraFollowType) : 0;
    CameraManager::Instance()->SetGameState(GameState::BulletFollow1, [rocket, path] {
        FollowWithCamera(rocket);
        const auto dolly = CameraManager::Instance()->activeCamera->GetComponent<engine::TrackedDolly>();
        if (!rocket || !dolly) return;
        rocket->setDollyPath(path);
        dolly->path = rocket->dollyPath;
    });
}

void RocketGun::StartleSoldiers() {
    // HaltSoldiers runs while the capture is built, so the fire ends at once and only the reaction
    // waits 0.1 to 0.5 s.
    WaitUtils::WaitAndDo(true, Random::Range(kQuickestReaction, kSlowestReaction), [soldiers = HaltSoldiers()] {
        bool shouted = false;
        for (const Ref<EnemyAdvancedContoller> soldier : soldiers) {
            if (!soldier) continue;
            // Only the first soldier with a voice shouts. One without Audio fails the test before
            // the flag is set, so it doesn't use up the shout.
            if (soldier->Audio && !std::exchange(shouted, true)) Shout(*soldier->Audio);
            soldier->animController->AnyStateAnimControl("RpgJump", "RPGJump", false);
        }
    });
}

engine::Routine RocketGun::IsInfinityShot(Ref<AsBullet> rocket) {
    FPSController::Instance()->FpsControllerReset();
    co_await engine::Seconds(kSecondsToAirBurst);
    // Comes before the check on the rocket, so the button returns even if the rocket went during
    // the two seconds.
    ViewModels::TopBar().View().changeWeaponButton->Object().SetActive(true);
    if (!rocket) co_return;
    rocket->ExplosionArrowExplode(0, false);
    AudioManager::Instance()->ExplosionSound(0);
}

}  // namespace game
