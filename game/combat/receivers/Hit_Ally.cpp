#include "game/combat/receivers/Hit_Ally.h"

#include "engine/animation/Animator.h"
#include "game/flow/GameManager.h"
#include "game/flow/feedback/LocalizationManager.h"

namespace game {

void Hit_Ally::Describe(engine::Fields<Hit_Ally>& fields) {
    fields.Extends<AsBulletHiter>();
    fields.Add("anim", &Hit_Ally::anim);
}

void Hit_Ally::Awake() {
    AsBulletHiter::Awake();
    if (!anim) anim = GetComponentInParent<engine::Animator>();
}

void Hit_Ally::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    ArrowHit(hit, bullet);
    if (anim) anim->Play("AllyDead");
    // A level lost already hears of it again, and reports it once more; one that is won keeps its win.
    Managers::GameManager::Instance()->FailLevel(Managers::FailReason::Hostage_Kill,
                                                 LocalizationManager::GetLocalizationString("Hostage Died"));
}

}  // namespace game
