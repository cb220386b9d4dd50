/*
 * Finds the colliders around a burst, throws the bodies among them and schedules what was thrown
 * for removal. Throw first asks Spares, which looks up the damage keeper to tell the dead from the
 * living, so damage has to be dealt before anything is thrown. The removal is timed by the level
 * and does not depend on the object that burst.
 */
#include "game/combat/hazards/Shockwave.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/Tags.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/enemies/soldiers/DamageManager.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/flow/levels/LevelManager.h"

namespace game {

using engine::Collider;
using Managers::LevelManager;

std::vector<Ref<Collider>> Shockwave::CollidersWithin(float reach) const {
    std::vector<Ref<Collider>> reached;
    for (const Ref<Collider> collider : engine::Physics::OverlapSphere(center, reach)) {
        if (collider->Object().HasTag(Tags::kProjectile)) {
            collider->SetEnabled(false);
        } else {
            reached.push_back(collider);
        }
    }
    return reached;
}

void Shockwave::Sweep(float reach) const {
    for (const Ref<Collider> collider : CollidersWithin(reach)) {
        collider->SetTrigger(false);
        Throw(*collider);
    }
}

bool Shockwave::Throw(Collider& collider) const {
    const auto body = collider.GetComponent<engine::Rigidbody>();
    SceneObject& object = collider.Object();
    // Leaves before anything is changed, so a spared piece keeps its body's settings.
    if (!body || Spares(object)) return false;

    collider.SetTrigger(false);
    body->SetKinematic(false);
    body->AddExplosionForce(force, center, radius, lift);
    // A limb stays on its figure, whose skin hangs on every bone.
    const Ref<SceneObject> figure = FigureOf(object);
    if (!figure) object.SetParent(LevelManager::LevelObject());
    // Every thrown limb sets a timer for the same figure; the later ones merely switch it off
    // again.
    ClearAway(figure ? *figure : object, secondsToClear);
    return true;
}

void Shockwave::ClearAway(SceneObject& object, float seconds) {
    LevelManager::Instance()->CurrentLevel->Invoke(seconds, [litter = Ref(object)] {
        // Another timer may have destroyed the object in the meantime.
        if (!litter || EnemyManager::Instance()->HoldsLiveEnemy(*litter)) return;
        // The end of a keeper would call off the alerts that the next wave is waiting for.
        litter->GetComponent<DamageManager>() ? litter->SetActive(false) : engine::Destroy(litter);
    });
}

bool Shockwave::Spares(const SceneObject& object) {
    if (object.HasTag(Tags::kPlayer) || object.GetComponentInParent<PlayerController>()) return true;
    const Ref<SceneObject> figure = FigureOf(object);
    return figure && figure->GetComponent<DamageManager>()->hp > 0;
}

Ref<SceneObject> Shockwave::FigureOf(const SceneObject& object) {
    const auto keeper = object.GetComponentInParent<DamageManager>();
    // A keeper tagged as a target is no figure, so its pieces are thrown whatever its hit points.
    return keeper && !keeper->Object().HasTag(Tags::kTarget) ? keeper->Object() : Ref<SceneObject>();
}

}  // namespace game
