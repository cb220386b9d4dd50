/*
 * Collects what can be aimed at in the scene and finds the point to aim at on each. LiveTargets
 * gathers enemies, allies, vehicles, props and chests in that order through AddOnce, which keeps
 * an object under the first kind that claims it. AimPointOf works on any object, listed or not.
 */
#include "tools/drive/bot/Targets.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/combat/Tags.h"
#include "game/combat/receivers/Hit_Ally.h"
#include "game/combat/receivers/Hit_Vehicle.h"
#include "game/enemies/waves/EnemyManager.h"

namespace drive {
namespace {

using Kind = Target::Kind;

void AddOnce(std::vector<Target>& targets, Kind kind, Ref<SceneObject> object) {
    if (object && std::ranges::count(targets, object, &Target::object) == 0) targets.push_back({kind, object});
}

}  // namespace

std::vector<Target> LiveTargets() {
    std::vector<Target> targets;
    // Searched for rather than asked for by Instance, which would create a manager where there is
    // none.
    if (const auto waves = engine::FindOfType<game::EnemyManager>()) {
        for (const Ref<SceneObject> enemy : waves->enemyList) AddOnce(targets, Kind::enemy, enemy);
    }
    for (const auto ally : engine::FindAllOfType<game::Hit_Ally>()) {
        // The animated object is preferred because AimPointOf looks for the Animator on the object
        // itself before it seeks the spine.
        AddOnce(targets, Kind::ally, ally->anim ? ally->anim->Object() : ally->Object());
    }
    for (const auto vehicle : engine::FindAllOfType<game::Hit_Vehicle>()) {
        if (vehicle->destroyed || vehicle->_objectState == game::ObjectState::None) continue;
        // Whatever is neither None nor Enemy counts as a civilian.
        AddOnce(targets, vehicle->_objectState == game::ObjectState::Enemy ? Kind::vehicle : Kind::civilian,
                vehicle->Object());
    }
    for (const auto prop : engine::FindAllWithTag(game::Tags::kExplosionObject))
        AddOnce(targets, Kind::explosive, prop);
    for (const auto chest : engine::FindAllWithTag(game::Tags::kMoneyChest)) {
        const auto collider = chest->GetComponent<engine::Collider>();
        // Without an enabled collider a shot has nothing to hit.
        if (collider && collider->IsEnabled()) AddOnce(targets, Kind::chest, chest);
    }
    return targets;
}

// Falls back by steps: the first collider at or below "Spine", for an animated object that has
// one; otherwise the first at or below the object; and its position if that search finds none.
Vec3 AimPointOf(SceneObject& object) {
    const Ref<SceneObject> spine = object.GetComponent<engine::Animator>() ? object.FindDescendant("Spine") : nullptr;
    const auto collider = (spine ? *spine : object).GetComponentInChildren<engine::Collider>();
    return collider ? collider->WorldBounds().Center() : object.Position();
}

}  // namespace drive
