/*
 * Applies a camera record to the enemies, the lens and the night vision. SetEnemySpeed changes
 * animators and path movers together, SetZoom picks between a scoped and an open view, and
 * SetNightVision switches the effect along with the objects that go with it. The functions keep no
 * state of their own, so what was slowed is told from the animator's current speed.
 */
#include "game/enemies/cameras/CameraEffects.h"

#include "engine/animation/Animator.h"
#include "engine/camera/CameraBodies.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/path/PathMover.h"
#include "engine/render/Camera.h"
#include "engine/render/world/NightVisionEffect.h"
#include "game/combat/WeaponType.h"
#include "game/combat/avatar/FPSController.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/levels/LevelManager.h"

namespace game::CameraEffects {

namespace {

/// An animator that runs below this speed counts as slowed, by the factor after it.
constexpr float kSlowedAnimatorSpeed = 0.5f;
constexpr float kAnimatorRestoreFactor = 10;

constexpr float kAimTargetDepth = 30;
constexpr float kSniperFieldOfView = 20;
constexpr float kSniperDistance = -1.5f;

bool CoverUsesScope() {
    const Cover::CrossHairType type = PlayerController::Instance()->crossHairType;
    // A random cover draws again on each call, so two calls may disagree.
    return type == Cover::CrossHairType::Random ? Random::Range(0, 2) == 1 : type == Cover::CrossHairType::Scope;
}

void Zoom(engine::VirtualCamera& camera, float fieldOfView, float distance) {
    camera.fieldOfView = fieldOfView;
    // A camera without this body takes only the field of view.
    if (const auto body = camera.GetComponent<engine::ThirdPersonFollow>()) body->cameraDistance = distance;
}

}  // namespace

void SetEnemySpeed(const CameraManager::StateCameraPair& record) {
    for (const auto animator : EnemyManager::Instance()->EnemyComponents<engine::Animator>()) {
        const auto mover = animator->GetComponent<engine::PathMover>();
        if (record.doSlowEnemy) {
            animator->speed /= record.moveSpeedDivider;
            if (mover) mover->SlowDown(record.moveSpeedDivider);
        } else if (animator->speed < kSlowedAnimatorSpeed) {
            // An animator at normal speed is above the threshold and stays as it is, so restoring
            // twice does no harm. With a divider of 10, a speed of 1 drops to 0.1 and comes back
            // to 1 here.
            animator->speed *= kAnimatorRestoreFactor;
            if (mover) mover->RestoreSpeed();
        }
    }
}

void SetZoom(const CameraManager::StateCameraPair& record) {
    // A record without a scope leaves the lens and the aim's sensitivity as they were.
    if (!record.scope) return;
    // Asked once and kept, so that the scope object, the aim target and the zoom agree even when
    // the cover's type is random.
    const bool scoped = CoverUsesScope();
    if (record.scopeObject) record.scopeObject->SetActive(scoped);
    if (record.aimtarget) {
        const float distance = scoped ? record.orginalDistance : record.scopeDistance;
        record.aimtarget->SetLocalPosition({0, 0, kAimTargetDepth - distance});
    }

    const bool sniping = SelectedWeapon() == WeaponType::Sniper;
    // Each gun's sensitivity is set for its own view; a cover's scope zooms in beyond it.
    const float open = sniping ? kSniperFieldOfView : record.orginalFOW;
    // Set to the open view even while scoped: a sniper rifle gives 20, any other gun the record's
    // own value.
    FPSController::Instance()->sensitivityFieldOfView = open;
    if (scoped) {
        Zoom(*record.camera, record.scopeFOW, record.scopeDistance);
    } else {
        Zoom(*record.camera, open, sniping ? kSniperDistance : record.orginalDistance);
    }
}

void SetNightVision(bool on) {
    const Managers::LevelManager& levels = *Managers::LevelManager::Instance();
    const auto level = levels.CurrentLevel;
    // The level is checked only for switching on; switching off goes through in every level, even
    // without a current one.
    if (on && (!level || level->LevelTimeType != Behaviours::LevelBehaviour::LevelTypes::NightVision)) return;

    const auto aim = FPSController::Instance();
    const auto camera = aim->FPSCamera ? aim->FPSCamera : engine::Camera::Main();
    const auto effect = camera->GetComponent<engine::NightVisionEffect>();
    // Without the effect there is no night vision to switch on, but whatever shows it is put away.
    if (!effect && on) return;
    if (effect) effect->SetEnabled(on);
    if (aim->NightVisionSpotCamera) aim->NightVisionSpotCamera->SetActive(on);
    if (levels.VisionInfo) levels.VisionInfo->SetActive(on);
    if (on) AudioManager::Instance()->VisionSound();
}

}  // namespace game::CameraEffects
