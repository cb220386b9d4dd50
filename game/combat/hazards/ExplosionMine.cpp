/*
 * Sets off an explosion when a bullet hits, or on the C key in debug mode. Both ways run through
 * Explode, which spawns the effects, swaps the intact objects for the ragdolls and pushes their
 * bodies; a hit then goes on to the base class.
 */
#include "game/combat/hazards/ExplosionMine.h"

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/flow/GameManager.h"

namespace game {
namespace {

constexpr float kSidewaysImpulse = 30;
constexpr float kUpwardImpulse = 15;

// Empty slots in the lists are skipped.
void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject> object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

void ExplosionMine::Describe(engine::Fields<ExplosionMine>& fields) {
    fields.Extends<AsBulletHiter>();
    fields.Add("explosionEffects", &ExplosionMine::explosionEffects);
    fields.Add("explosionPos", &ExplosionMine::explosionPos);
    fields.Add("ragdollObjects", &ExplosionMine::ragdollObjects);
    fields.Add("closingObjects", &ExplosionMine::closingObjects);
    fields.Add("truck", &ExplosionMine::truck);
    fields.Operation("Explode", &ExplosionMine::Explode);
}

void ExplosionMine::Update() {
    if (engine::Input::WasPressed(engine::Key::C) && Managers::GameManager::Instance()->debugMode) Explode();
}

void ExplosionMine::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    Explode();
    if (bullet.playExplosionSounds) AddAudio();
    AsBulletHiter::OnHit(hit, bullet);
}

void ExplosionMine::Explode() {
    SceneObject& origin = explosionPos ? *explosionPos : Object();
    // Effects become children of `explosionPos`, or of the mine itself when that is not set.
    for (const Template& effect : explosionEffects) engine::Instantiate(effect, origin).SetLocalPosition(engine::kZero);
    SetAllActive(truck, true);
    SetAllActive(closingObjects, false);
    SetAllActive(ragdollObjects, true);

    for (const Ref<SceneObject> object : ragdollObjects) {
        if (!object) continue;
        // An impulse does not move a kinematic body, so this one is released before the push.
        if (const auto body = object->GetComponent<engine::Rigidbody>()) body->SetKinematic(false);
        std::ranges::copy(object->GetComponentsInChildren<engine::Rigidbody>(), std::back_inserter(m_rigidbodys));
    }
    std::erase(m_rigidbodys, nullptr);
    for (const Ref<engine::Rigidbody> body : m_rigidbodys) {
        // The sideways push follows only the x part of the body's facing: 0.5 gives 15 sideways
        // and 15 up, and a body facing along z is only lifted. As an impulse, it moves heavier
        // bodies less.
        body->AddForce({kSidewaysImpulse * body->Object().Forward().x, kUpwardImpulse, 0}, engine::ForceMode::Impulse);
    }
}

}  // namespace game
