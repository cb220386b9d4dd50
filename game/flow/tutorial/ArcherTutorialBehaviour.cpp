/*
 * Picks which one of four hints is visible from the state of the aim. The game calls onStart and
 * then OnAim each frame, and all paths end in ShowOnly, which keeps at most one hint active. A
 * delayed call switches the hint from looking around to finding the enemy.
 */
#include "game/flow/tutorial/ArcherTutorialBehaviour.h"

#include "engine/ui/graphics/Image.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/combat/weapons/GunHandle.h"
#include "game/enemies/cameras/AimReticle.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/flow/GameManager.h"

namespace game {
namespace {

constexpr float kSecondsToSearch = 3;

bool IsCompleted() {
    return Managers::GameManager::Instance()->IsTutorialCompleted;
}

/// Once fired, a shot takes every hint away while it flies.
bool IsShotInFlight() {
    return bool(AsBullet::Instance());
}

bool IsReticleGreen() {
    const Ref<AimReticle> reticle = CameraManager::Instance()->aimReticle;
    // The reticle's colour serves as the signal that a shot would count, so this depends on the
    // reticle setting exactly `kTargetColor`.
    return reticle && reticle->TRight->GetColor() == AimReticle::kTargetColor;
}

}  // namespace

void ArcherTutorialBehaviour::Describe(engine::Fields<ArcherTutorialBehaviour>& fields) {
    fields.Add("holdAnimation", &ArcherTutorialBehaviour::holdAnimation);
    fields.Add("lookAroundAnimation", &ArcherTutorialBehaviour::lookAroundAnimation);
    fields.Add("EnemyFindAnimation", &ArcherTutorialBehaviour::EnemyFindAnimation);
    fields.Add("releaseAnimation", &ArcherTutorialBehaviour::releaseAnimation);
}

void ArcherTutorialBehaviour::Start() {
    // Firing hides the hints at once, without waiting for the next OnAim.
    if (const auto guns = GunHandle::Instance())
        guns->PlayerShootAction.Add(this, &ArcherTutorialBehaviour::Initialize);
}

void ArcherTutorialBehaviour::onStart() {
    if (IsCompleted()) return;
    CancelInvoke();
    ShowOnly(holdAnimation);
}

void ArcherTutorialBehaviour::OnAim(bool onTarget) {
    // On target but not yet green hides everything, which also cancels a running search timer.
    // After two of the three seconds, such a moment makes the search start over.
    if (IsCompleted() || IsShotInFlight() || (onTarget && !IsReticleGreen())) {
        Initialize();
    } else if (onTarget) {
        ShowOnly(releaseAnimation);
    } else {
        OnHold();
    }
}

void ArcherTutorialBehaviour::OnHold() {
    ShowOnly(m_enemyFind ? EnemyFindAnimation : lookAroundAnimation);
    // This runs every frame of the aim, so the timer is set only when none is pending; otherwise
    // each frame would add another call.
    if (!m_enemyFind && !IsInvoking()) Invoke(kSecondsToSearch, [this] { m_enemyFind = true; });
}

void ArcherTutorialBehaviour::Initialize() {
    CancelInvoke();
    ShowOnly({});
}

void ArcherTutorialBehaviour::Dispose() {
    // Cleared before the object is destroyed, so ArcherTutorial no longer hands it out.
    Latest<ArcherTutorialBehaviour>::Set({});
    engine::Destroy(Object());
}

// An empty reference matches none of the hints and so hides all four. Each of them has to be
// assigned, as they are used unchecked.
void ArcherTutorialBehaviour::ShowOnly(Ref<SceneObject> hint) {
    for (const Ref<SceneObject> each : {holdAnimation, lookAroundAnimation, EnemyFindAnimation, releaseAnimation}) {
        each->SetActive(each == hint);
    }
    allClosed = !hint;
}

}  // namespace game
