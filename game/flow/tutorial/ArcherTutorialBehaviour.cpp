#include "game/flow/tutorial/ArcherTutorialBehaviour.h"

#include "engine/ui/graphics/Image.h"
#include "game/enemies/cameras/AimReticle.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/flow/GameManager.h"

namespace game {
namespace {

constexpr float kSecondsToSearch = 3;

bool IsCompleted() {
    return Managers::GameManager::Instance()->IsTutorialCompleted;
}

bool IsReticleGreen() {
    const Ref<AimReticle> reticle = CameraManager::Instance()->aimReticle;
    return reticle && reticle->TRight->GetColor() == AimReticle::kTargetColor;
}

}  // namespace

void ArcherTutorialBehaviour::Describe(engine::Fields<ArcherTutorialBehaviour>& fields) {
    fields.Add("holdAnimation", &ArcherTutorialBehaviour::holdAnimation);
    fields.Add("lookAroundAnimation", &ArcherTutorialBehaviour::lookAroundAnimation);
    fields.Add("EnemyFindAnimation", &ArcherTutorialBehaviour::EnemyFindAnimation);
    fields.Add("releaseAnimation", &ArcherTutorialBehaviour::releaseAnimation);
}

void ArcherTutorialBehaviour::onStart() {
    if (IsCompleted()) return;
    CancelInvoke();
    ShowOnly(holdAnimation);
}

void ArcherTutorialBehaviour::OnAim(bool onTarget) {
    if (IsCompleted() || (onTarget && !IsReticleGreen())) {
        Initialize();
    } else if (onTarget) {
        ShowOnly(releaseAnimation);
    } else {
        OnHold();
    }
}

void ArcherTutorialBehaviour::OnHold() {
    ShowOnly(m_enemyFind ? EnemyFindAnimation : lookAroundAnimation);
    if (!m_enemyFind && !IsInvoking()) Invoke(kSecondsToSearch, [this] { m_enemyFind = true; });
}

void ArcherTutorialBehaviour::Initialize() {
    CancelInvoke();
    ShowOnly({});
}

void ArcherTutorialBehaviour::Dispose() {
    Latest<ArcherTutorialBehaviour>::Set({});
    engine::Destroy(Object());
}

void ArcherTutorialBehaviour::ShowOnly(Ref<SceneObject> hint) {
    for (const Ref<SceneObject> each : {holdAnimation, lookAroundAnimation, EnemyFindAnimation, releaseAnimation}) {
        each->SetActive(each == hint);
    }
    allClosed = !hint;
}

}  // namespace game
